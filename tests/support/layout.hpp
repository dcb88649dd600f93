// The line length of every record export, as the layout states it (Registro90: each of its lines).
#pragma once

#include <cstddef>
#include <map>
#include <string_view>

namespace qvtest {

// Maps the name of each record export to the length, in characters, of the lines it writes. The
// keys are string_views over string literals, which last for the whole program, so they never
// dangle. Being inline, the map is one object shared by every test that includes the header.
// Record 88 has one entry per S and D pair because its lines differ in length: Registro88_S10_D00
// is 24 against 166 for Registro88_S10_D10. A lookup by at() with an unlisted name throws
// std::out_of_range.
inline const std::map<std::string_view, std::size_t> layoutLength = {
    {"Registro10", 127},         {"Registro11", 126},         {"Registro50", 269},
    {"Registro51", 139},         {"Registro53", 126},         {"Registro54", 154},
    {"Registro55", 126},         {"Registro56", 126},         {"Registro60M", 170},
    {"Registro60A", 126},        {"Registro60D", 126},        {"Registro61", 147},
    {"Registro70", 155},         {"Registro71", 126},         {"Registro74", 146},
    {"Registro75", 146},         {"Registro76", 238},         {"Registro77", 166},
    {"Registro88_S10_D00", 24},  {"Registro88_S10_D10", 166}, {"Registro88_S10_D20", 128},
    {"Registro88_S10_D30", 178}, {"Registro88_S10_D40", 97},  {"Registro88_S15_D00", 42},
    {"Registro88_S20_D00", 47},  {"Registro88_S25_D00", 68},  {"Registro88_S30_D00", 64},
    {"Registro88_S30_D10", 33},  {"Registro88_S35_D00", 152}, {"Registro88_S35_D10", 95},
    {"Registro88_S35_D11", 126}, {"Registro88_S35_D12", 58},  {"Registro88_S35_D20", 175},
    {"Registro88_S35_D30", 41},  {"Registro88_S60_D00", 86},  {"Registro88_S60_D10", 54},
    {"Registro88_S61_D00", 107}, {"Registro88_S74_D00", 39},  {"Registro88_S77_D00", 77},
    {"Registro88_S78_D00", 53},  {"Registro88_S80_D00", 164}, {"Registro88_S80_D01", 164},
    {"Registro88_S80_D02", 164}, {"Registro88_S80_D10", 158}, {"Registro88_S82_D00", 164},
    {"Registro88_S82_D01", 164}, {"Registro88_S82_D02", 164}, {"Registro88_S82_D10", 158},
    {"Registro88_S85_D00", 67},  {"Registro88_S85_D10", 93},  {"Registro88_S85_D20", 67},
    {"Registro88_S85_D30", 93},  {"Registro88_S89_D00", 193}, {"Registro90", 126},
};

} // namespace qvtest
