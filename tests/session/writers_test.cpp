// The writers of the SEF file and the error report: the blocks byte for byte, the default names
// and what happens when a file cannot be written.
#include "session/session.hpp"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// The titles and messages are compared byte for byte with the files, so each keeps its leading tab
// and its Windows-1252 bytes exactly as the writers emit them.
const std::string tituloErros = "\tErro(s) do Registro:";
const std::string tituloObservacoes = "\tObserva\xE7\xE3o do Registro:";
// This observation line already starts with a tab, and sectionOf still puts its tab and two spaces
// in front, so in the report it reads as tab, two spaces, tab, then the text.
const std::string quebra = "\tQuebra de sequ\xEAncia conforme L\xF3gica de Ordena\xE7\xE3o Inter-Registros.";
// Expected warnings are this prefix followed by the file name exactly as it was assigned to the
// session.
const std::string aviso = "Erro ao tentar escrever no arquivo ";

// A record 11 whose street was too long for its field.
const Lines campos11 = {
    "REGISTRO 11",
    "\tLogradouro:                  \tRua A -> Rua A                            ",
    "\tN\xFAmero:                      \t12 -> 00012",
};
// Used only as an ordinary observation line; nothing checks it against the field lengths shown in
// campos11.
const std::string obsCorte =
    "Logradouro:                  \tQuantidade de caracteres maior que o permitido - "
    "Permitido: 34; Passados: 40";
// Error lines are stored the way ListaErros holds them; sectionOf adds the indentation that the
// report puts in front.
const std::string erro10 = "-3   Fun\xE7\xE3o Registro10 n\xE3o foi chamada";
const std::string erroCep = "-5   CEP Inv\xE1lido :: 00000000";

// The trace part of a block: the empty line and the lines of ListaCampos.
std::string traceOf(const Lines& campos) {
    // Every block in the report opens with an empty line; for campos11 this gives "\r\n" followed
    // by the three field lines, each closed by CR LF.
    std::string out = "\r\n";
    for (const auto& l : campos)
        out += l + "\r\n";
    return out;
}

// For example, sectionOf(tituloErros, {erro10}) is "\r\n" + tituloErros + "\r\n\t  " + erro10 +
// "\r\n": an empty line, the title, then each line indented by a tab and two spaces.
std::string sectionOf(const std::string& title, const Lines& lines) {
    std::string out = "\r\n" + title + "\r\n";
    for (const auto& l : lines)
        out += "\t  " + l + "\r\n";
    return out;
}

// Appends without clearing, so a second call before a write would add to the first; the tests
// refill before each write because every block writer empties the lists.
void fill(qv::Sessao& s, const Lines& campos, const Lines& erros, const Lines& observacoes) {
    for (const auto& l : campos)
        s.ListaCampos.add(l);
    for (const auto& l : erros)
        s.ListaErros.add(l);
    for (const auto& l : observacoes)
        s.ListaObservacoes.add(l);
}

// Binary mode keeps the CR LF endings as given, and opening the file truncates any earlier
// content.
void writeFile(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// The block writers must leave all three lists empty after each call, even when a file could not
// be written.
void expectListsEmpty(const qv::Sessao& s) {
    EXPECT_TRUE(s.ListaCampos.empty());
    EXPECT_TRUE(s.ListaErros.empty());
    EXPECT_TRUE(s.ListaObservacoes.empty());
}

// An open session writing into a folder of its own.
struct Session {
    // The folder is declared before the session, so it exists when the constructor opens the
    // session and is removed only after the session is destroyed.
    TempDir dir;
    qv::Sessao s;
    Session() { qv::Inicia_SEF(s, dir.file("sef.txt"), dir.file("erro.txt"), dir.file("log.txt")); }
    // A missing file reads as an empty string here, which is why the tests check existence
    // separately.
    std::string sef() const { return readFile(dir.path() / "sef.txt"); }
    std::string erro() const { return readFile(dir.path() / "erro.txt"); }
};

TEST(Writers, BlocksOfAcceptedAndRejectedRecords) {
    struct Case {
        const char* what;
        bool accepted; // GravaRegistro of the line, else GravaErros
        Lines erros, observacoes;
        std::string sef, erro;
    };
    const std::string line = "11RUA A";
    const Case cases[] = {
        {"accepted, no observations", true, {}, {}, line + "\r\n", ""},
        {"accepted with observations; the order observation keeps its own tab",
         true,
         {},
         {obsCorte, quebra},
         line + "\r\n",
         traceOf(campos11) + sectionOf(tituloObservacoes, {obsCorte, quebra})},
        {"rejected with errors and observations: errors first",
         false,
         {erro10, erroCep},
         {obsCorte},
         "",
         traceOf(campos11) + sectionOf(tituloErros, {erro10, erroCep}) +
             sectionOf(tituloObservacoes, {obsCorte})},
        {"rejected with errors only",
         false,
         {erro10},
         {},
         "",
         traceOf(campos11) + sectionOf(tituloErros, {erro10})},
        {"observations only",
         false,
         {},
         {quebra},
         "",
         traceOf(campos11) + sectionOf(tituloObservacoes, {quebra})},
        {"neither errors nor observations: nothing is written", false, {}, {}, "", ""},
    };
    // Each case gets a fresh folder and session, so no file or list carries over from an earlier
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session f;
        fill(f.s, campos11, c.erros, c.observacoes);
        // An accepted record writes its line first and then any observation block; a rejected
        // record writes only the block.
        if (c.accepted)
            qv::GravaRegistro(f.s, line);
        else
            qv::GravaErros(f.s);
        EXPECT_EQ(f.sef(), c.sef);
        EXPECT_EQ(f.erro(), c.erro);
        // An empty expected text must mean the file was never created, not that it was created
        // empty.
        EXPECT_EQ(fs::exists(f.dir.path() / "erro.txt"), !c.erro.empty());
        EXPECT_EQ(fs::exists(f.dir.path() / "sef.txt"), !c.sef.empty());
        expectListsEmpty(f.s);
    }
}

// crlfLines splits on CR LF, so the first element is the empty line that opens the block, and the
// fifth is the empty line before the title.
TEST(Writers, TheExampleBlockOfARejectedRecord11ReadsLineByLine) {
    Session f;
    fill(f.s, campos11, {erro10}, {});
    qv::GravaErros(f.s);
    EXPECT_EQ(crlfLines(f.erro()),
              (Lines{"", "REGISTRO 11", campos11[1], campos11[2], "",
                     "\tErro(s) do Registro:", "\t  -3   Fun\xE7\xE3o Registro10 n\xE3o foi chamada"}));
}

// A guard block has no trace lines, and it is written even though the lists are empty; the SEF
// file stays untouched.
TEST(Writers, GuardBlockIsOneErrorLine) {
    Session f;
    qv::GravaErro(f.s, "-0   Fun\xE7\xE3o Inicia_SEF n\xE3o chamada");
    EXPECT_EQ(f.erro(), "\r\n\tErro(s) do Registro:\r\n\t  -0   Fun\xE7\xE3o Inicia_SEF n\xE3o chamada\r\n");
    EXPECT_EQ(f.sef(), "");
}

// A text made only of blanks and line ends, or an empty text, writes nothing. Unlike GravaErros,
// GravaErro also leaves the lists as they were.
TEST(Writers, GuardWithABlankTextWritesNothingAndLeavesTheLists) {
    Session f;
    fill(f.s, campos11, {erro10}, {quebra});
    qv::GravaErro(f.s, " \t\r\n");
    qv::GravaErro(f.s, "");
    EXPECT_FALSE(fs::exists(f.dir.path() / "erro.txt"));
    EXPECT_EQ(f.s.ListaCampos.size(), campos11.size());
    EXPECT_EQ(f.s.ListaErros.size(), 1u);
    EXPECT_EQ(f.s.ListaObservacoes.size(), 1u);
}

// Each write appends to its file. The guard block at the end has only the empty line and the title
// before its message, with no trace lines.
TEST(Writers, LinesAndBlocksAppendInCallOrder) {
    Session f;
    fill(f.s, campos11, {}, {obsCorte});
    qv::GravaRegistro(f.s, "10FIRST");
    fill(f.s, {"REGISTRO 50"}, {erroCep}, {});
    qv::GravaErros(f.s);
    qv::GravaRegistro(f.s, "50SECOND");
    qv::GravaErro(f.s, "-0   guard");
    EXPECT_EQ(f.sef(), "10FIRST\r\n50SECOND\r\n");
    EXPECT_EQ(f.erro(), traceOf(campos11) + sectionOf(tituloObservacoes, {obsCorte}) +
                            traceOf({"REGISTRO 50"}) + sectionOf(tituloErros, {erroCep}) + "\r\n" +
                            tituloErros + "\r\n\t  -0   guard\r\n");
}

// With one name for both files nothing truncates between writes. Each line lands before the block
// of the same call: "50FIRST" comes before the observation block of campos11.
TEST(Writers, OneFileForLinesAndBlocksInterleavesThemInCallOrder) {
    TempDir dir;
    qv::Sessao s;
    const std::string both = dir.file("both.txt");
    qv::Inicia_SEF(s, both, both, dir.file("log.txt"));
    fill(s, campos11, {}, {quebra});
    qv::GravaRegistro(s, "50FIRST");
    fill(s, {"REGISTRO 50"}, {erroCep}, {});
    qv::GravaErros(s);
    qv::GravaRegistro(s, "50SECOND");
    EXPECT_EQ(readFile(dir.path() / "both.txt"),
              "50FIRST\r\n" + traceOf(campos11) + sectionOf(tituloObservacoes, {quebra}) +
                  traceOf({"REGISTRO 50"}) + sectionOf(tituloErros, {erroCep}) + "50SECOND\r\n");
}

// A line of any length lands whole with its line end, composed in the session's work area (as a
// record composes it; up to the area's last byte) or given from elsewhere (record 90's pair).
TEST(Writers, LinesOfEveryLengthLandWholeWithTheirLineEnd) {
    // The work area holds maxLinha bytes, so the lengths probe zero, one, both edges of the area
    // and well past it.
    const std::size_t area = qv::maxLinha;
    for (const bool inArea : {true, false}) {
        for (const std::size_t n :
             {std::size_t{0}, std::size_t{1}, area - 2, area - 1, area, area + 1, 3 * area}) {
            // A line inside the area cannot be longer than the area, so those lengths are tried
            // only with a line given from elsewhere.
            if (inArea && n > area) continue;
            SCOPED_TRACE(std::string(inArea ? "in the work area, " : "elsewhere, ") + std::to_string(n));
            Session f;
            std::string line(n, 'x');
            // The marked first and last bytes show that no byte at either end was lost.
            if (n > 0) line.front() = '5', line.back() = 'z';
            std::string_view given = line;
            if (inArea) {
                // Filling the area with '#' makes any byte read past the given length visible in
                // the file.
                f.s.area.linha.fill('#');
                std::copy(line.begin(), line.end(), f.s.area.linha.begin());
                given = std::string_view(f.s.area.linha.data(), n);
            }
            qv::GravaRegistro(f.s, given);
            // The following line proves the line end was written and that nothing trails the line;
            // for n = 0 the expected text is just "\r\n10NEXT\r\n".
            qv::GravaRegistro(f.s, "10NEXT");
            EXPECT_EQ(f.sef(), line + "\r\n10NEXT\r\n");
        }
    }
}

// Each session writes under its own names, in their Windows-1252 form, however the calls of two
// sessions alternate.
TEST(WriterNames, TwoSessionsKeepTheirOwnFiles) {
    TempDir dir;
    // The two sessions are opened and written alternately to show that neither one's names leak
    // into the other.
    qv::Sessao a, b;
    qv::Inicia_SEF(a,
                   dir.file("sa\xC3\xAD"
                            "da A.txt"),
                   dir.file("erro A.txt"), dir.file("log A.txt"));
    qv::Inicia_SEF(b,
                   dir.file("sa\xC3\xAD"
                            "da B.txt"),
                   dir.file("erro B.txt"), dir.file("log B.txt"));
    qv::GravaRegistro(a, "10A1");
    qv::GravaRegistro(b, "10B1");
    fill(b, {"REGISTRO 50"}, {erroCep}, {});
    qv::GravaErros(b);
    qv::GravaRegistro(a, "11A2");
    // utf8Path finds the file under the name built from the UTF-8 text that was passed.
    EXPECT_EQ(readFile(dir.path() / utf8Path("sa\xC3\xAD"
                                             "da A.txt")),
              "10A1\r\n11A2\r\n");
    EXPECT_EQ(readFile(dir.path() / utf8Path("sa\xC3\xAD"
                                             "da B.txt")),
              "10B1\r\n");
    // Session A never wrote a block, so its report file must not exist.
    EXPECT_FALSE(fs::exists(dir.path() / "erro A.txt"));
    EXPECT_EQ(readFile(dir.path() / "erro B.txt"),
              traceOf({"REGISTRO 50"}) + sectionOf(tituloErros, {erroCep}));
}

// A name changed between two lines takes effect at the next line: its file form and whether it is
// blank follow every assignment.
TEST(WriterNames, ANameChangedBetweenLinesTakesEffectAtTheNext) {
    struct Case {
        const char* what;
        const char* first;  // the SEF file's name at Inicia_SEF, relative to the folder
        const char* second; // assigned after the first line
        const char* firstFile;
        const char* secondFile;
    };
    const Case cases[] = {
        {"named, then another name", "um.txt", "relat\xC3\xB3rio.txt", "um.txt", "relat\xC3\xB3rio.txt"},
        {"named, then blank: the default", "um.txt", " \t", "um.txt", "c:\\SEF.txt"},
        {"blank, then named: no default", "", "dois.txt", "c:\\SEF.txt", "dois.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WorkingDir cwd(dir.path());
        // An empty name stays empty rather than being turned into a path inside the folder, so the
        // session's blank-name default applies.
        const auto name = [&dir](std::string_view n) { return n.empty() ? std::string() : dir.file(n); };
        qv::Sessao s;
        qv::Inicia_SEF(s, name(c.first), dir.file("erro.txt"), dir.file("log.txt"));
        qv::GravaRegistro(s, "10FIRST");
        // Blank names are assigned as they stand so that the writer falls back to the default;
        // other names are placed in the folder.
        s.ArquivoSEF = std::string_view(c.second).find_first_not_of(" \t") == std::string_view::npos
                           ? std::string(c.second)
                           : dir.file(c.second);
        qv::GravaRegistro(s, "11SECOND");
        // When both writes land in one file, that file holds both lines in order.
        if (std::string_view(c.firstFile) == std::string_view(c.secondFile)) {
            EXPECT_EQ(readFile(dir.path() / utf8Path(c.firstFile)), "10FIRST\r\n11SECOND\r\n");
        } else {
            EXPECT_EQ(readFile(dir.path() / utf8Path(c.firstFile)), "10FIRST\r\n");
            EXPECT_EQ(readFile(dir.path() / utf8Path(c.secondFile)), "11SECOND\r\n");
        }
    }
}

// Blank names fall back to "c:\SEF.txt" and "c:\Erro_SEF.txt" (files of those names in the
// working directory), and the file at the default path is removed the first time only.
TEST(WriterDefaults, BlankNamesFallBackAndRemoveTheDefaultFileOnce) {
    TempDir dir;
    WorkingDir cwd(dir.path());
    // The old files sit in the working directory under the default names, so removing them at the
    // first write shows up as a lost "old" line.
    writeFile("c:\\SEF.txt", "old sef\r\n");
    writeFile("c:\\Erro_SEF.txt", "old report\r\n");
    qv::Sessao s;
    // Control characters mixed with blanks count as a blank name, which is why ArquivoErro is
    // expected to become the default.
    qv::Inicia_SEF(s, "", "\x01\x1F \t", dir.file("log.txt"));

    fill(s, campos11, {}, {quebra});
    qv::GravaRegistro(s, "50FIRST");
    fill(s, campos11, {}, {quebra});
    qv::GravaRegistro(s, "50SECOND");

    EXPECT_EQ(s.ArquivoSEF, "c:\\SEF.txt");
    EXPECT_EQ(s.ArquivoErro, "c:\\Erro_SEF.txt");
    EXPECT_EQ(readFile("c:\\SEF.txt"), "50FIRST\r\n50SECOND\r\n");
    const std::string block = traceOf(campos11) + sectionOf(tituloObservacoes, {quebra});
    // The second block follows the first because the old file is removed only before the first
    // write; later writes append.
    EXPECT_EQ(readFile("c:\\Erro_SEF.txt"), block + block);
}

// A null expected content means the default file must be gone afterwards; otherwise it must hold
// exactly that text.
TEST(WriterDefaults, EachWriterDefaultsOnlyItsOwnNames) {
    struct Case {
        const char* what;
        void (*write)(qv::Sessao&);
        const char* sefAfter;
        const char* erroAfter;
        const char* sefFile;  // c:\SEF.txt afterwards
        const char* erroFile; // c:\Erro_SEF.txt afterwards
    };
    // Only GravaRegistro defaults the SEF name. The other writers leave ArquivoSEF empty and the
    // old c:\SEF.txt in place.
    const Case cases[] = {
        {"GravaRegistro without observations: the report is defaulted and its old file removed, though "
         "nothing is written to it",
         [](qv::Sessao& s) { qv::GravaRegistro(s, "10LINE"); }, "c:\\SEF.txt", "c:\\Erro_SEF.txt",
         "10LINE\r\n", nullptr},
        {"GravaErros: only the report", [](qv::Sessao& s) { qv::GravaErros(s); }, "", "c:\\Erro_SEF.txt",
         "old\r\n", nullptr},
        {"GravaErro with a blank text: the report is defaulted all the same",
         [](qv::Sessao& s) { qv::GravaErro(s, " "); }, "", "c:\\Erro_SEF.txt", "old\r\n", nullptr},
        {"GravaErro", [](qv::Sessao& s) { qv::GravaErro(s, "-0   x"); }, "", "c:\\Erro_SEF.txt", "old\r\n",
         "\r\n\tErro(s) do Registro:\r\n\t  -0   x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WorkingDir cwd(dir.path());
        writeFile("c:\\SEF.txt", "old\r\n");
        writeFile("c:\\Erro_SEF.txt", "old\r\n");
        qv::Sessao s;
        qv::Inicia_SEF(s, "", "", dir.file("log.txt"));
        c.write(s);
        EXPECT_EQ(s.ArquivoSEF, c.sefAfter);
        EXPECT_EQ(s.ArquivoErro, c.erroAfter);
        EXPECT_EQ(exists("c:\\SEF.txt"), c.sefFile != nullptr);
        if (c.sefFile) {
            EXPECT_EQ(readFile("c:\\SEF.txt"), c.sefFile);
        }
        EXPECT_EQ(exists("c:\\Erro_SEF.txt"), c.erroFile != nullptr);
        if (c.erroFile) {
            EXPECT_EQ(readFile("c:\\Erro_SEF.txt"), c.erroFile);
        }
    }
}

// The named report is not created because there are no observations, and the default report file
// keeps its old content.
TEST(WriterDefaults, ANamedReportIsNotTouchedByADefaultedSefFile) {
    TempDir dir;
    WorkingDir cwd(dir.path());
    writeFile("c:\\Erro_SEF.txt", "old\r\n");
    qv::Sessao s;
    qv::Inicia_SEF(s, "", dir.file("erro.txt"), dir.file("log.txt"));
    qv::GravaRegistro(s, "10LINE");
    EXPECT_EQ(readFile("c:\\SEF.txt"), "10LINE\r\n");
    EXPECT_EQ(readFile("c:\\Erro_SEF.txt"), "old\r\n");
    EXPECT_EQ(s.ArquivoErro, dir.file("erro.txt"));
    EXPECT_FALSE(fs::exists(dir.path() / "erro.txt"));
}

// A file that cannot be written shows the message with its name; the writer goes on with its next
// step, and the lists are emptied in every case.
TEST(WriterFailures, AreShownAndTheRestIsStillWritten) {
    // The regular file "plain" lets one path run through a file as if it were a folder. The final
    // check confirms that the writes left it unchanged.
    TempDir dir;
    writeFile(dir.path() / "plain", "x");
    // The names cover a missing folder, a path under a regular file, /dev/full (where writes fail
    // for lack of space) and a missing folder with a non-ASCII name.
    const std::string unwritable[] = {
        dir.file("missing/out.txt"), dir.file("plain/out.txt"), "/dev/full",
        dir.file("sem diret\xC3\xB3rio/sa\xC3\xAD"
                 "da.txt"), // shown in Windows-1252
    };
    for (const std::string& bad : unwritable) {
        SCOPED_TRACE(bad);
        {
            SCOPED_TRACE("SEF line fails: the observation block is still written");
            Session f;
            AvisoRecorder avisos;
            f.s.ArquivoSEF = bad;
            fill(f.s, campos11, {}, {quebra});
            qv::GravaRegistro(f.s, "50LINE");
            EXPECT_EQ(avisos.messages(), Lines{aviso + bad});
            EXPECT_EQ(f.erro(), traceOf(campos11) + sectionOf(tituloObservacoes, {quebra}));
            expectListsEmpty(f.s);
        }
        {
            SCOPED_TRACE("observation block fails: the SEF line is written");
            Session f;
            AvisoRecorder avisos;
            f.s.ArquivoErro = bad;
            fill(f.s, campos11, {}, {quebra});
            qv::GravaRegistro(f.s, "50LINE");
            EXPECT_EQ(avisos.messages(), Lines{aviso + bad});
            EXPECT_EQ(f.sef(), "50LINE\r\n");
            expectListsEmpty(f.s);
        }
        {
            SCOPED_TRACE("both fail: one message each, SEF file first");
            Session f;
            AvisoRecorder avisos;
            f.s.ArquivoSEF = bad;
            f.s.ArquivoErro = dir.file("missing/erro.txt");
            fill(f.s, campos11, {}, {quebra});
            qv::GravaRegistro(f.s, "50LINE");
            // One warning appears per failing file, the SEF file's first, because the line is
            // written before the block.
            EXPECT_EQ(avisos.messages(), (Lines{aviso + bad, aviso + dir.file("missing/erro.txt")}));
            expectListsEmpty(f.s);
        }
        {
            SCOPED_TRACE("rejected block and guard block fail; the next record is written");
            Session f;
            AvisoRecorder avisos;
            // The working report name is kept so the later record can show that writing resumes
            // once the name is good again.
            const std::string good = f.s.ArquivoErro;
            f.s.ArquivoErro = bad;
            fill(f.s, campos11, {erro10}, {quebra});
            qv::GravaErros(f.s);
            expectListsEmpty(f.s);
            qv::GravaErro(f.s, "-0   x");
            // Each failing call gives its own warning, so two calls give two identical messages.
            EXPECT_EQ(avisos.messages(), (Lines{aviso + bad, aviso + bad}));
            f.s.ArquivoErro = good;
            fill(f.s, campos11, {erro10}, {});
            qv::GravaErros(f.s);
            // Only the later block is present: the failed blocks left nothing behind, and the
            // emptied lists carried nothing over.
            EXPECT_EQ(f.erro(), traceOf(campos11) + sectionOf(tituloErros, {erro10}));
        }
    }
    EXPECT_EQ(readFile(dir.path() / "plain"), "x");
}

// The default path cannot be removed (it is a folder): that is not reported, and the write that
// follows fails with the default name.
TEST(WriterFailures, AnUnremovableDefaultFileIsIgnoredUntilTheWrite) {
    TempDir dir;
    WorkingDir cwd(dir.path());
    // A folder under the default name cannot be removed as a file. The test expects this to give
    // no warning at removal and the single warning when the line is written.
    fs::create_directory("c:\\SEF.txt");
    AvisoRecorder avisos;
    qv::Sessao s;
    qv::Inicia_SEF(s, "", dir.file("erro.txt"), dir.file("log.txt"));
    fill(s, campos11, {}, {quebra});
    qv::GravaRegistro(s, "50LINE");
    EXPECT_EQ(avisos.messages(), Lines{aviso + "c:\\SEF.txt"});
    EXPECT_TRUE(fs::is_directory("c:\\SEF.txt"));
    // The observation block still reaches the named report after the SEF line fails.
    EXPECT_EQ(readFile(dir.path() / "erro.txt"), traceOf(campos11) + sectionOf(tituloObservacoes, {quebra}));
}

} // namespace
