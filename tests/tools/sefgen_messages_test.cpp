// What sefgen says when a command or a batch line is wrong: each case is the command as a user
// types it, its exit status and the line of standard error that names the remedy (the closest
// known name, the option to use, where the numbers start).
#include "sefgen_runner.hpp"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qvtest::TempDir;
using sefgentest::Result;

// Splits on '\n' alone, so a '\r' stays at the end of its line. Blank lines in the middle are kept
// as empty strings, and a final newline adds no empty last line: "a\n\nb\n" gives {"a", "", "b"},
// and "" gives an empty vector.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // When no newline remains, the rest of the text is the last line, and at jumps to the end
        // so the loop stops.
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Compares whole lines, so an expected message must equal a line of the output exactly; being part
// of a longer line is not enough.
bool hasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : textLines(text))
        if (l == line) return true;
    return false;
}

// Builds the command as the user would type it, for SCOPED_TRACE: {"run", "lote.txt"} gives
// "sefgen run lote.txt", and no arguments give just "sefgen".
std::string shownArgs(const std::vector<std::string>& args) {
    std::string shown = "sefgen";
    for (const auto& a : args)
        shown += " " + a;
    return shown;
}

// Each test gets its own TempDir, and every run has that folder as its working directory, so
// relative names such as "lote.txt" and "SEF.txt" resolve inside it.
class SefgenMessages : public ::testing::Test {
  protected:
    Result run(const std::vector<std::string>& args) const {
        // The Brazilian Portuguese locale is the one the messages below are written in.
        return sefgentest::sefgen(args, {dir.path(), {"LC_ALL=pt_BR.UTF-8"}, false});
    }
    // Writes in binary, so bytes such as 0xE9 or a byte-order mark reach the file exactly as
    // given, with no line-end translation.
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(dir.path() / name, std::ios::binary) << content;
    }
    TempDir dir;
};

// The informant and its address, accepted.
const std::string batch10 =
    "Registro10|11222333000181|0321418-40|Comercio Exemplo Ltda|Recife|PE|(81) 3333-4444|"
    "01/01/2005|31/01/2005|2|3|1|1\n";
const std::string batch11 =
    "Registro11|Rua das Flores|100|Sala 2|Boa Vista|50.050-000|Maria da Silva|8133334444\n";

// The mostra cases read a real SEF.txt of three lines (records 10, 11 and 90): "--linha 4" is one
// past its end, and "--registro 54" names a type it does not have.
TEST_F(SefgenMessages, BadInvocationsSayWhatToDo) {
    // A SEF file of records 10, 11 and 90 to show.
    write("lote.txt", batch10 + batch11 + "Registro90\n");
    // ASSERT stops the test if the run fails, because every mostra case below depends on this
    // file.
    ASSERT_EQ(run({"run", "lote.txt"}).status, 0);

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string line; // a whole line of standard error
    };
    // The record types in the order the "99" message lists them; 60M, 60A and 60D and the export
    // names follow separately in the expected text.
    const std::string tipos = "10, 11, 50, 51, 53, 54, 55, 56, 60, 61, 70, 71, 74, 75, 76, 77, 88, 90";
    // Status 2 marks a command that cannot be run as typed. Status 1 marks a valid request the
    // file cannot answer, such as a line past its end or a type with no lines.
    const Case cases[] = {
        // Subcommands: a slip of the keyboard is named with the closest, anything else with the list.
        {{}, 2, "sefgen: falta o subcomando"},
        {{"chek", "SEF.txt"}, 2, "sefgen: \"chek\" não é um subcomando; você quis dizer check?"},
        {{"Mostra", "SEF.txt"}, 2, "sefgen: \"Mostra\" não é um subcomando; você quis dizer mostra?"},
        {{"gera"},
         2,
         "sefgen: \"gera\" não é um subcomando; os subcomandos são versao, valida, run, check, mostra, "
         "campos, "
         "modelo"},
        {{"--bogus"}, 2, "sefgen: a opção --bogus não existe"},
        // Arguments and options of a subcommand.
        {{"run"}, 2, "sefgen run: falta o argumento LOTE"},
        {{"check"}, 2, "sefgen check: falta o argumento ARQUIVO"},
        {{"run", "lote.txt", "outro.txt"}, 2, "sefgen run: o argumento \"outro.txt\" está a mais"},
        {{"versao", "extra"}, 2, "sefgen versao: o argumento \"extra\" está a mais"},
        {{"run", "lote.txt", "--ordnar"},
         2,
         "sefgen run: a opção --ordnar não existe; você quis dizer --ordenar?"},
        {{"run", "lote.txt", "--silencio"},
         2,
         "sefgen run: a opção --silencio não existe; você quis dizer --silencioso?"},
        {{"run", "lote.txt", "--encoding", "latin1"},
         2,
         "sefgen run: --encoding: \"latin1\" não é uma codificação aceita: use utf8 (o padrão) ou cp1252 "
         "(Windows-1252)"},
        {{"run", "lote.txt", "--encoding"}, 2, "sefgen run: --encoding precisa de um valor"},
        // Validators and records by name.
        {{"valida", "Verifica_CNJP", "11222333000181"},
         2,
         "sefgen valida: \"Verifica_CNJP\" não é um validador da biblioteca; você quis dizer Verifica_CNPJ?"},
        {{"valida", "verifica_uf", "PE"},
         2,
         "sefgen valida: \"verifica_uf\" não é um validador da biblioteca; você quis dizer Verifica_UF?"},
        {{"campos", "Registro5"},
         2,
         "sefgen campos: \"Registro5\" não é uma exportação de registro da biblioteca; você quis dizer "
         "Registro50, Registro51 ou Registro53?"},
        {{"modelo", "registro54"},
         2,
         "sefgen modelo: \"registro54\" não é uma exportação de registro da biblioteca; você quis dizer "
         "Registro54?"},
        // Line numbers start at 1, said plainly.
        {{"mostra", "SEF.txt", "--linha", "0"},
         2,
         "sefgen mostra: --linha: 0 não é uma linha; as linhas contam a partir de 1 (a primeira é --linha "
         "1)"},
        {{"mostra", "SEF.txt", "--linha", "abc"},
         2,
         "sefgen mostra: --linha: \"abc\" não é um número de linha (as linhas contam a partir de 1)"},
        {{"mostra", "SEF.txt", "--linha", "-1"},
         2,
         "sefgen mostra: --linha: \"-1\" não é um número de linha (as linhas contam a partir de 1)"},
        {{"mostra", "SEF.txt", "--linha", "4"}, 1, "sefgen mostra: o arquivo tem 3 linha(s); não há linha 4"},
        {{"mostra", "SEF.txt", "--linha", "1", "--registro", "10"},
         2,
         "sefgen mostra: --linha e --registro não podem ser usados juntos"},
        // A type that the file does not have, or that no record has.
        {{"mostra", "SEF.txt", "--registro", "54"},
         1,
         "sefgen mostra: o arquivo não tem linhas do registro 54"},
        {{"mostra", "SEF.txt", "--registro", "60M"},
         1,
         "sefgen mostra: o arquivo não tem linhas do registro 60M"},
        {{"mostra", "SEF.txt", "--registro", "Registro88_S10_D00"},
         1,
         "sefgen mostra: o arquivo não tem linhas do registro Registro88_S10_D00"},
        {{"mostra", "SEF.txt", "--registro", "99"},
         1,
         "sefgen mostra: \"99\" não é um tipo de registro (" + tipos +
             ", 60M, 60A, 60D ou o nome de uma exportação, como Registro88_S10_D00); você quis dizer 90?"},
    };
    // For each case the status must match, the expected text must be a whole line of standard
    // error, standard output must be empty, and none of the listed English words may appear
    // anywhere in standard error.
    for (const Case& c : cases) {
        // Labels every failure with the command as typed, so a failing case among the many can be
        // found.
        SCOPED_TRACE(shownArgs(c.args));
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(hasLine(r.err, c.line)) << r.err;
        EXPECT_EQ(r.out, "");
        // None of the parser's own English reaches the user.
        for (const char* english : {"required", "expected", "Run with", "not in", "excludes", "Expected"})
            EXPECT_EQ(r.err.find(english), std::string::npos) << english << " in " << r.err;
    }
}

// The help goes to standard output with status 0. Its expected lines are compared whole, including
// the column padding of the -h,--help line.
TEST_F(SefgenMessages, HelpIsInPortuguese) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> lines; // whole lines of the help
    };
    const Case cases[] = {
        {{"--help"},
         {"Uso: sefgen [OPÇÕES] SUBCOMANDO",
          "Opções:", "Subcomandos:", "  -h,--help                   Mostra esta ajuda e sai"}},
        {{"run", "--help"},
         {"Uso: sefgen run [OPÇÕES] LOTE",
          "Argumentos:", "Opções:", "  -h,--help                   Mostra esta ajuda e sai"}},
        {{"mostra", "--help"}, {"Uso: sefgen mostra [OPÇÕES] ARQUIVO", "Argumentos:", "Opções:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shownArgs(c.args));
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 0);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(hasLine(r.out, line)) << line << " in\n" << r.out;
        // The \b on each side matches only whole words, so "Options" is caught but "Opções" is
        // not, and "TEXT" would not match inside a longer word.
        for (const char* english :
             {"Usage", "Options", "Positionals", "Subcommands", "Print", "REQUIRED", "TEXT", "Excludes"})
            EXPECT_FALSE(std::regex_search(r.out, std::regex(std::string("\\b") + english + "\\b")))
                << english << " in\n"
                << r.out;
    }
}

// A batch line that cannot be called is named by the file and its line, with what to do about it;
// nothing of it reaches the library.
TEST_F(SefgenMessages, BadBatchLinesNameTheRemedy) {
    // Field 6 of record 11 is the contact's name.
    const std::string before = "Registro11|Rua das Flores|100|Sala 2|Boa Vista|50.050-000|Jos";
    // The prefix is all ASCII, so bytes equal columns. The bad byte follows the prefix's last
    // byte, so its 1-based column is before.size() + 1.
    const std::size_t column = before.size() + 1;
    // The UTF-8 byte-order mark: three bytes that shift every column of its line by 3, so that
    // case expects column + 3.
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string batch;
        std::vector<std::string> options;
        // The text after "lote.txt:", beginning with the 1-based batch line number. A comment line
        // or blank lines before the bad line raise that number, as in "2:" and "3:" below.
        std::string line; // after "FILE:"
    };
    // 0xC3 opens a two-byte sequence, but '|' follows it, so the error is reported at the lead
    // byte's column. U+2713 is valid UTF-8 but has no Windows-1252 form. A validator name in a
    // batch gets no suggestion, and a record 11 with 8 fields is one more than its 7.
    const Case cases[] = {
        {"a Windows-1252 byte in a UTF-8 batch",
         "# o contato\n" + before + "\xE9 da Silva|8133334444\n",
         {},
         "2: campo 6: o byte 0xE9 na coluna " + std::to_string(column) +
             " não é UTF-8; se o lote está em Windows-1252, rode com --encoding cp1252"},
        {"the same after a byte-order mark: the column is the file's",
         bom + before + "\xE9 da Silva|8133334444\n",
         {},
         "1: campo 6: o byte 0xE9 na coluna " + std::to_string(column + 3) +
             " não é UTF-8; se o lote está em Windows-1252, rode com --encoding cp1252"},
        {"a UTF-8 sequence cut by the separator",
         before + "\xC3|8133334444\n",
         {},
         "1: campo 6: o byte 0xC3 na coluna " + std::to_string(column) +
             " não é UTF-8; se o lote está em Windows-1252, rode com --encoding cp1252"},
        {"a character that Windows-1252 has no form for",
         before + "\xE2\x9C\x93 da Silva|8133334444\n",
         {},
         "1: campo 6: o caractere U+2713 na coluna " + std::to_string(column) +
             " não tem forma em Windows-1252; troque-o no lote"},
        {"an export mistyped",
         "\n\nRegistro12|1\n",
         {},
         "3: \"Registro12\" não é uma exportação de registro da biblioteca; você quis dizer Registro10 ou "
         "Registro11?"},
        {"an export in the wrong case",
         "registro90\n",
         {},
         "1: \"registro90\" não é uma exportação de registro da biblioteca; você quis dizer Registro90?"},
        {"a validator, far from any record",
         "Verifica_CNPJ|11222333000181\n",
         {},
         "1: \"Verifica_CNPJ\" não é uma exportação de registro da biblioteca"},
        {"a field more than the record takes",
         "Registro11|a|b|c|d|e|f|g|h\n",
         {},
         "1: Registro11 recebe 7 campos; a linha tem 8 (sefgen campos Registro11 lista os campos)"},
        {"a field for a record without fields",
         "Registro90|x\n",
         {},
         "1: Registro90 recebe 0 campos; a linha tem 1 (sefgen campos Registro90 lista os campos)"},
        {"the same with the batch read by --ordenar",
         "# o contato\n" + before + "\xE9 da Silva|8133334444\n",
         {"--ordenar"},
         "2: campo 6: o byte 0xE9 na coluna " + std::to_string(column) +
             " não é UTF-8; se o lote está em Windows-1252, rode com --encoding cp1252"},
    };
    // Each batch holds only comments and the bad line, so a run must end with status 1, exactly
    // one line on standard error, and neither the SEF file nor the error report.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("lote.txt", c.batch);
        // Removes any outputs of an earlier run, so the exists checks below judge this case alone.
        fs::remove(dir.path() / "SEF.txt");
        fs::remove(dir.path() / "Erro_SEF.txt");
        std::vector<std::string> args = {"run", "lote.txt"};
        // Options go after the batch name, which covers the --ordenar reading path with the same
        // message.
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result r = run(args);
        EXPECT_EQ(r.status, 1);
        // Comparing the whole vector requires exactly one line on standard error, with the file
        // name prefix.
        EXPECT_EQ(textLines(r.err), std::vector<std::string>{"lote.txt:" + c.line});
        EXPECT_FALSE(fs::exists(dir.path() / "SEF.txt"));
        EXPECT_FALSE(fs::exists(dir.path() / "Erro_SEF.txt"));
    }
}

} // namespace
