/*
 * Runs record layouts against a session and reads its output files back for the record tests.
 * `call` converts UTF-8 arguments to Windows-1252, passes them to `qv::executaRegistro`, and notes
 * how long Erro.txt was beforehand. `lastBlock` and the readers built on it therefore see only
 * what the latest call appended. `openWithHeader` must come before any call that needs records 10
 * and 11 to have been accepted.
 */
#include "records/record_fixture.hpp"

#include "format/encoding.hpp"
#include "records/catalogo.hpp"

namespace qvtest {

std::string cp(std::string_view utf8) {
    // A failed conversion marks the test as failed but still returns an empty string, so the
    // caller goes on with a blank field.
    auto converted = qv::utf8ToCp1252(utf8);
    EXPECT_TRUE(converted.has_value()) << "no Windows-1252 form: " << utf8;
    return converted.value_or(std::string());
}

void RecordTest::open() {
    // All three outputs go into the fixture's folder, so the readers below find them by name.
    qv::Inicia_SEF(s, dir.file("SEF.txt"), dir.file("Erro.txt"), dir.file("Log.txt"));
}

void RecordTest::openWithHeader() {
    open();
    // Both header records must be accepted, or every later call would also report that Registro10
    // or Registro11 was not called.
    ASSERT_EQ(call(qv::Registro10, {"11222333000181", "0321418-40", "Comércio Exemplo Ltda", "Recife", "PE",
                                    "8133334444", "01/01/2005", "31/01/2005", "2", "3", "1", "1"}),
              0);
    ASSERT_EQ(call(qv::Registro11,
                   {"Rua das Flores", "100", "Sala 2", "Boa Vista", "50050000", "Maria", "8133334444"}),
              0);
}

int RecordTest::call(const qv::Layout& layout, const std::vector<std::string>& fieldsUtf8) {
    // The converted strings are held here for the whole call; the views are built only after every
    // push_back, so no reallocation can leave them dangling.
    std::vector<std::string> fields;
    for (const std::string& f : fieldsUtf8)
        fields.push_back(cp(f));
    std::vector<std::string_view> views(fields.begin(), fields.end());
    // The offset is taken before the call, so text an earlier call wrote to Erro.txt never shows
    // up in `lastBlock`.
    reportBefore_ = errorReport().size();
    return qv::executaRegistro(s, layout, views);
}

std::vector<std::string> RecordTest::sefLines() const {
    return crlfLines(readFile(dir.path() / "SEF.txt"));
}

std::string RecordTest::lastSefLine() const {
    const auto lines = sefLines();
    // With no lines yet this gives an empty string instead of failing on `back()`.
    return lines.empty() ? std::string() : lines.back();
}

std::string RecordTest::errorReport() const {
    return readFile(dir.path() / "Erro.txt");
}

namespace {

// The lines of the named section of a block, without their "\t  " lead, in UTF-8.
std::vector<std::string> section(const std::string& block, std::string_view title) {
    // Takes the lines after an exact match of the title and stops at the first blank line; with no
    // match it returns nothing.
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& line : crlfLines(block)) {
        if (line == title) {
            inside = true;
            continue;
        }
        if (inside && line.empty()) break;
        // Titles are matched in Windows-1252, which is why accented titles are passed with `_cp`.
        if (inside) out.push_back(qv::cp1252ToUtf8(line.rfind("\t  ", 0) == 0 ? line.substr(3) : line));
    }
    return out;
}

} // namespace

std::string RecordTest::lastBlock() const {
    return errorReport().substr(reportBefore_);
}

std::vector<std::string> RecordTest::lastErrors() const {
    return section(lastBlock(), "\tErro(s) do Registro:");
}

std::vector<std::string> RecordTest::lastObservations() const {
    return section(lastBlock(), "\tObservação do Registro:"_cp);
}

std::vector<std::string> RecordTest::lastTrace() const {
    std::vector<std::string> out;
    const auto lines = crlfLines(lastBlock());
    // Skips the block's first line; the header and one line per field follow, up to the first
    // blank line.
    for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i)
        out.push_back(qv::cp1252ToUtf8(lines[i]));
    return out;
}

std::vector<std::string> RecordTest::lastTraceLabels() const {
    std::vector<std::string> out;
    const auto lines = crlfLines(lastBlock());
    for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i) {
        const std::string& l = lines[i];
        // The header line is kept whole; other lines give the text between the leading tab and the
        // next tab, or the rest of the line if there is no second tab.
        out.push_back(i == 1 ? l : l.substr(1, l.find('\t', 1) - 1));
    }
    return out;
}

std::vector<std::string> with(std::vector<std::string> fields, const Mudancas& changes) {
    for (const auto& [campo, value] : changes)
        fields.at(static_cast<std::size_t>(campo.numero() - 1)) = value;
    return fields;
}

} // namespace qvtest
