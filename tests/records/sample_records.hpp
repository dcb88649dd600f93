// Valid invoice records of January 2005 for the informant of RecordTest::openWithHeader (fields
// in UTF-8, as a host gives them), shared by the tests that need an accepted record to start from.
#pragma once

#include <string>
#include <vector>

namespace qvtest {

inline const std::vector<std::string> valid50 = {
    "10456237000135", "0123456-78", "03/01/2005", "PE",     "01",    "1",      "123",
    "1102",           "T",          "518,19",     "518,19", "36,27", "0,00",   "0,00",
    "7,00",           "N",          "02/01/2005", "LANC01", "1",     "COD1",   "01",
    "01/12/2004",     "31/12/2004", "100",        "200",    "3",     "518,19", "518,19",
    "36,27",          "0,00",       "0,00",       "12345"};

inline const std::vector<std::string> valid51 = {
    "10456237000135", "0123456-78", "03/01/2005", "PE",   "1", "123",     "1102",
    "1.000,00",       "100,00",     "0,00",       "0,00", "N", "1.000,00"};

inline const std::vector<std::string> valid53 = {
    "07654321000159", "ISENTO", "10/01/2005", "BA",    "01",   "1", "456",
    "6102",           "P",      "500,00",     "85,00", "0,00", "N"};

inline const std::vector<std::string> valid54 = {
    "10456237000135", "01",         "1",          "123",  "1102",   "000",  "1",
    "PROD001",        "6,000",      "600,00",     "0,00", "600,00", "0,00", "60,00",
    "17,00",          "0123456-78", "03/01/2005", "PE",   "01",     "0"};

} // namespace qvtest
