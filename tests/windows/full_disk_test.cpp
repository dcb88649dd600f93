// Whole-or-absent appends on Windows, under a disk that fills up for real: the SEF file or the error
// report is on a drive of a few kilobytes (full_disk.sh maps a drive letter of the wine prefix to a
// small file system and names it in QV_DISCO_PEQUENO). Once the rest of the drive is taken, a
// record keeps writing into the room left at the end of its file until one meets the end of that
// room part-way through its line or block. The library must take that part back out, show the
// write failure in the message box (a handler installed with Define_Aviso), and, once there is
// room again, put the next line or block right after the last whole one.
#include "exports/host.hpp"
#include "quelvar.h"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

const std::string avisoEscrita = "Erro ao tentar escrever no arquivo ";

std::vector<std::string>& avisos() {
    static std::vector<std::string> texts;
    return texts;
}
void QV_CALL gravaAviso(const char* texto) {
    avisos().emplace_back(texto);
}

// A record's fields as short texts, and the call of its export.
int32_t chama(void (*registro)(), const std::vector<std::string>& campos) {
    std::vector<qvhost::ShortText> textos;
    for (const std::string& c : campos)
        textos.emplace_back(c);
    std::vector<const unsigned char*> args;
    for (const qvhost::ShortText& t : textos)
        args.push_back(t.data());
    return qvhost::callRecord(registro, args);
}

template <class F> void (*enderecoDe(F* f))() {
    return reinterpret_cast<void (*)()>(f);
}

const std::vector<std::string> campos10 = {"11222333000181",
                                           "0321418-40",
                                           "Com\xE9rcio Exemplo Ltda",
                                           "Recife",
                                           "PE",
                                           "(81) 3333-4444",
                                           "01/01/2005",
                                           "31/01/2005",
                                           "2",
                                           "3",
                                           "1",
                                           "1"};
const std::vector<std::string> campos11 = {
    "Rua das Flores", "100", "Sala 2", "Boa Vista", "50.050-000", "Maria da Silva", "(81) 3333-4444"};
const std::vector<std::string> campos50 = {
    "10456237000135", "0123456-78", "03/01/2005", "PE",     "01",    "1",      "123",
    "1102",           "T",          "518,19",     "518,19", "36,27", "0,00",   "0,00",
    "7,00",           "N",          "02/01/2005", "LANC01", "1",     "COD1",   "01",
    "01/12/2004",     "31/12/2004", "100",        "200",    "3",     "518,19", "518,19",
    "36,27",          "0,00",       "0,00",       "12345"};
// The same invoice from a state that does not exist: rejected, its block goes to the error report.
std::vector<std::string> rejeitado50() {
    std::vector<std::string> c = campos50;
    c[3] = "XX";
    return c;
}

std::string leArquivo(const std::string& nome) {
    return readFile(utf8Path(nome));
}

// What the file holds after the given content, which it must still begin with.
std::string depoisDe(const std::string& nome, const std::string& antes) {
    const std::string agora = leArquivo(nome);
    if (agora.compare(0, antes.size(), antes) != 0) {
        ADD_FAILURE() << nome << " no longer begins with what it held";
        return agora;
    }
    return agora.substr(antes.size());
}

// Takes all the free space of the drive with one file; false, with the reason, when the drive did
// not end up full.
bool enche(const std::wstring& arquivo, std::string& porque) {
    const HANDLE h = ::CreateFileW(arquivo.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        porque = "the filler could not be created: error " + std::to_string(::GetLastError());
        return false;
    }
    const std::string bloco(4096, 'x');
    DWORD escritos = 0;
    DWORD erro = 0;
    for (int i = 0; i < 100000; ++i) {
        if (!::WriteFile(h, bloco.data(), static_cast<DWORD>(bloco.size()), &escritos, nullptr)) {
            erro = ::GetLastError();
            break;
        }
    }
    ::CloseHandle(h);
    if (erro != ERROR_DISK_FULL && erro != ERROR_HANDLE_DISK_FULL) {
        porque = "filling the drive did not end in a full disk (error " + std::to_string(erro) + ")";
        return false;
    }
    return true;
}

// Whether a write of the given bytes at the end of the file lands only part-way: the room the
// library met. The file is cut back to its size afterwards.
bool cabeEmParte(const std::wstring& arquivo, const std::string& bytes) {
    const HANDLE h = ::CreateFileW(arquivo.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER antes{};
    ::SetFilePointerEx(h, LARGE_INTEGER{}, &antes, FILE_END);
    DWORD escritos = 0;
    ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &escritos, nullptr);
    ::SetFilePointerEx(h, antes, nullptr, FILE_BEGIN);
    ::SetEndOfFile(h);
    ::CloseHandle(h);
    return escritos > 0 && escritos < bytes.size();
}

struct Caso {
    const char* nome;
    bool sefNoDisco; // the SEF file on the small drive; else the error report
    bool rejeitado;  // the record that meets the full disk is rejected (its block is what fails)
};

class DiscoCheio : public ::testing::TestWithParam<Caso> {
  protected:
    void SetUp() override {
        const char* raiz = std::getenv("QV_DISCO_PEQUENO");
        if (raiz == nullptr || *raiz == '\0')
            GTEST_SKIP() << "no small drive: full_disk.sh runs this test with one (QV_DISCO_PEQUENO)";
        disco = raiz;
        avisos().clear();
        Define_Aviso(&gravaAviso);
    }
    void TearDown() override {
        if (disco.empty()) return;
        Finaliza_SEF();
        Define_Aviso(nullptr);
        std::error_code ec;
        for (const char* nome : {"SEF.txt", "Erro.txt", "enchimento"})
            fs::remove(utf8Path(disco + nome), ec);
    }

    std::string disco;
    TempDir dir;
};

TEST_P(DiscoCheio, APartWayWriteIsTakenBackAndTheNextFollowsTheLastWholeOne) {
    const Caso& caso = GetParam();
    const std::string sef = caso.sefNoDisco ? disco + "SEF.txt" : dir.file("SEF.txt");
    const std::string erro = caso.sefNoDisco ? dir.file("Erro.txt") : disco + "Erro.txt";
    const std::string& cheio = caso.sefNoDisco ? sef : erro;
    const qvhost::ShortText a(sef), b(erro), c(dir.file("Log.txt"));
    Inicia_SEF(a.data(), b.data(), c.data());
    ASSERT_EQ(chama(enderecoDe(&Registro10), campos10), 0);
    ASSERT_EQ(chama(enderecoDe(&Registro11), campos11), 0);

    const std::vector<std::string> campos = caso.rejeitado ? rejeitado50() : campos50;
    const int32_t esperado = caso.rejeitado ? -1 : 0;
    // One record before the drive fills: what each such record adds to the file.
    std::string antes = leArquivo(cheio);
    ASSERT_EQ(chama(enderecoDe(&Registro50), campos), esperado);
    const std::string acrescimo = depoisDe(cheio, antes);
    ASSERT_GT(acrescimo.size(), 2u);
    if (caso.sefNoDisco) {
        EXPECT_EQ(acrescimo.size(), 269u + 2u); // record 50: 269 characters and CR LF
        EXPECT_EQ(acrescimo.substr(0, 2), "50");
        EXPECT_EQ(acrescimo.substr(acrescimo.size() - 2), "\r\n");
    } else {
        const std::string fim =
            "\r\n\tErro(s) do Registro:\r\n\t  -4   Unidade da Federa\xE7\xE3o Inv\xE1lida :: XX\r\n";
        EXPECT_EQ(acrescimo.substr(0, 13), "\r\nREGISTRO 50");
        ASSERT_GT(acrescimo.size(), fim.size());
        EXPECT_EQ(acrescimo.substr(acrescimo.size() - fim.size()), fim);
    }

    std::string porque;
    const std::wstring enchimento = utf8Path(disco + "enchimento").wstring();
    ASSERT_TRUE(enche(enchimento, porque)) << porque;

    // The same record until one does not fit: every one before it lands whole.
    int chamadas = 0;
    for (; chamadas < 100 && avisos().empty(); ++chamadas) {
        antes = leArquivo(cheio);
        const int32_t r = chama(enderecoDe(&Registro50), campos);
        if (avisos().empty()) {
            ASSERT_EQ(r, esperado);
            ASSERT_EQ(depoisDe(cheio, antes), acrescimo);
        } else {
            EXPECT_EQ(r, -1);
        }
    }
    ASSERT_EQ(avisos(), std::vector<std::string>{avisoEscrita + cheio}) << "after " << chamadas << " calls";
    EXPECT_EQ(depoisDe(cheio, antes), "") << "a part of the line or block stayed";
    EXPECT_TRUE(cabeEmParte(utf8Path(cheio).wstring(), acrescimo))
        << "the record did not meet the end of the room part-way: the test shows nothing";

    // Room again: the next record's line or block follows the last whole one.
    ASSERT_TRUE(::DeleteFileW(enchimento.c_str()));
    avisos().clear();
    EXPECT_EQ(chama(enderecoDe(&Registro50), campos), esperado);
    EXPECT_EQ(depoisDe(cheio, antes), acrescimo);
    EXPECT_TRUE(avisos().empty());

    if (!caso.sefNoDisco) return;
    // Record 90 counts the record 50 lines that are in the file: the one the disk refused counted
    // as rejected. Its line: "90", the informant's CNPJ and state registration, the total of type
    // 50 and the grand total (with records 10, 11 and 90), blanks to 125, the number of lines.
    std::size_t linhas50 = 0;
    for (const std::string& linha : crlfLines(leArquivo(sef)))
        linhas50 += linha.starts_with("50") ? 1u : 0u;
    ASSERT_EQ(chama(enderecoDe(&Registro90), {}), 0);
    const auto oitoDigitos = [](std::size_t n) {
        const std::string t = std::to_string(n);
        return std::string(8 - t.size(), '0') + t;
    };
    std::string linha90 = std::string("90") + "11222333000181" + "032141840     " + "50" +
                          oitoDigitos(linhas50) + "99" + oitoDigitos(linhas50 + 3);
    linha90.resize(125, ' ');
    EXPECT_EQ(crlfLines(leArquivo(sef)).back(), linha90 + "1");
}

INSTANTIATE_TEST_SUITE_P(Windows, DiscoCheio,
                         ::testing::Values(Caso{"LinhaDoSEF", true, false},
                                           Caso{"BlocoDoRelatorio", false, true}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

} // namespace
