// Verifica_Arquivo_SEF and its companions through the built library, as a host calls them: bad
// names and bad files, the callback's texts and what it may ask of its finding, a callback that
// throws or changes the file, and a check while another thread writes records.
#include "quelvar.h"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

struct Recebida {
    int32_t linha;
    std::string registro;
    int32_t gravidade;
    std::string mensagem; // Windows-1252
    std::string rotulo;
    std::string valor;
    int32_t coluna;
    int32_t regra;
};

struct Coleta {
    std::vector<Recebida> recebidas;
    std::function<void(const Recebida&)> depois; // runs inside the callback, after the finding is kept
};

std::string textoCurto(const unsigned char* area) {
    return {reinterpret_cast<const char*>(area + 1), area[0]};
}

void QV_CALL coleta(void* contexto, int32_t linha, const char* registro, int32_t gravidade,
                    const char* mensagem) {
    Coleta& c = *static_cast<Coleta*>(contexto);
    unsigned char rotulo[256], valor[256];
    std::memset(rotulo, 0xEE, sizeof rotulo);
    std::memset(valor, 0xEE, sizeof valor);
    const int32_t coluna = Campo_Constatacao(rotulo, valor);
    c.recebidas.push_back({linha, registro, gravidade, mensagem, textoCurto(rotulo), textoCurto(valor),
                           coluna, Regra_Constatacao()});
    if (c.depois) c.depois(c.recebidas.back());
}

// A short text of the file's name.
std::vector<unsigned char> nome(const std::string& cp1252) {
    std::vector<unsigned char> t(cp1252.size() + 1);
    t[0] = static_cast<unsigned char>(cp1252.size());
    std::memcpy(t.data() + 1, cp1252.data(), cp1252.size());
    return t;
}

class VerificaArquivo : public ::testing::Test {
  protected:
    std::string escreve(const std::string& arquivo, const std::string& conteudo) {
        std::ofstream(dir.path() / arquivo, std::ios::binary) << conteudo;
        return dir.file(arquivo);
    }
    int32_t verifica(const std::string& arquivo, Coleta& c) {
        const auto n = nome(arquivo);
        return Verifica_Arquivo_SEF(n.data(), &coleta, &c);
    }
    TempDir dir;
};

std::string mensagens(const Coleta& c) {
    std::string out;
    for (const Recebida& r : c.recebidas)
        out += std::to_string(r.linha) + " " + r.registro + ": " + qv::cp1252ToUtf8(r.mensagem) + "\n";
    return out;
}

// A record 54 line of model 99 (the layout: "54", CNPJ, model, series, number, CFOP, CST, item,
// product, quantity, five amounts of 12, rate, inscription, date, state, two codes: 154
// characters).
const std::string linha54 = "54" + std::string("10456237000135") + "99" + "1  " + "000123" + "1102" + "000" +
                            "001" + "PROD001       " + std::string(11 + 5 * 12 + 4, '0') + "ISENTO        " +
                            "20050103" + "PE" + "01" + "00";

TEST_F(VerificaArquivo, NamesAndFilesThatCannotBeChecked) {
    fs::create_directory(dir.path() / "pasta");
    const struct {
        const char* what;
        std::vector<unsigned char> arquivo; // empty: a null pointer
        int32_t resultado;
    } casos[] = {
        {"a null name", {}, QV_ARQUIVO_FALTANDO},
        {"an empty name", nome(""), QV_ARQUIVO_FALTANDO},
        {"a file that does not exist", nome(dir.file("faltando.txt")), QV_ARQUIVO_FALTANDO},
        {"a file in a folder that does not exist", nome(dir.file("nada/SEF.txt")), QV_ARQUIVO_FALTANDO},
        {"a folder", nome(dir.file("pasta")), QV_ARQUIVO_PASTA},
#ifndef _WIN32
        // A named pipe that nobody writes: refused at once rather than waited on.
        {"a named pipe", mkfifo((dir.path() / "fila").c_str(), 0600) == 0 ? nome(dir.file("fila")) : nome(""),
         QV_ARQUIVO_ERRO_LEITURA},
#endif
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.what);
        Coleta coletadas;
        const unsigned char* arquivo = c.arquivo.empty() ? nullptr : c.arquivo.data();
        EXPECT_EQ(Verifica_Arquivo_SEF(arquivo, &coleta, &coletadas), c.resultado);
        EXPECT_EQ(Verifica_Arquivo_SEF(arquivo, nullptr, nullptr), c.resultado);
        EXPECT_TRUE(coletadas.recebidas.empty()) << mensagens(coletadas);
        EXPECT_EQ(Linhas_Verificadas(0), 0);
    }
}

TEST_F(VerificaArquivo, BadFilesGiveTheirFindings) {
    std::string binario;
    for (int i = 0; i < 1024; ++i)
        binario.push_back(static_cast<char>(i % 256));
    const std::string megabyte = "10" + std::string(std::size_t{1} << 20, 'A') + "\r\n";
    const struct {
        const char* what;
        std::string conteudo;
        std::vector<std::pair<int32_t, std::string>> esperadas; // line and message (UTF-8)
        int32_t linhas;
    } casos[] = {
        {"an empty file", "", {{0, "arquivo vazio: nenhuma linha"}}, 0},
        {"a binary file: the check stops at the zero byte",
         binario,
         {{1, "byte nulo: o arquivo não é um arquivo de texto; a verificação para aqui"}},
         1},
        {"a line of a megabyte",
         megabyte,
         {{1, "a linha tem 1048578 caracteres; a do REGISTRO 10 tem 127: seus campos não são lidos"},
          {0, "o arquivo não tem Registro 11"},
          {0, "o arquivo não tem Registro 90"}},
         1},
        {"text after the last line end, and a line ended by LF alone",
         "52" + std::string(124, ' ') + "\n" + "xyz",
         {{1, "a linha termina em LF sem CR"},
          {1, "linha de tipo desconhecido: começa por \"52 \""},
          {2, "a linha não termina em CR LF (nada deve vir depois da última linha)"},
          {2, "linha de tipo desconhecido: começa por \"xyz\""},
          {0, "o arquivo não tem Registro 10"},
          {0, "o arquivo não tem Registro 11"},
          {0, "o arquivo não tem Registro 90"}},
         2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.what);
        const std::string arquivo = escreve("arquivo.txt", c.conteudo);
        Coleta coletadas;
        const int32_t n = verifica(arquivo, coletadas);
        std::vector<std::pair<int32_t, std::string>> recebidas;
        for (const Recebida& r : coletadas.recebidas) {
            recebidas.emplace_back(r.linha, qv::cp1252ToUtf8(r.mensagem));
            EXPECT_EQ(r.gravidade, QV_GRAVIDADE_REJEICAO) << r.mensagem;
        }
        EXPECT_EQ(recebidas, c.esperadas);
        EXPECT_EQ(n, static_cast<int32_t>(c.esperadas.size()));
        EXPECT_EQ(Linhas_Verificadas(0), c.linhas);
        // A null callback only counts.
        const auto nomeArquivo = nome(arquivo);
        EXPECT_EQ(Verifica_Arquivo_SEF(nomeArquivo.data(), nullptr, nullptr), n);
    }
}

TEST_F(VerificaArquivo, TheCallbackAsksForTheFieldAndTheRuleOfItsFinding) {
    // A record 75 that no record uses (a rule between records) after a record 54 of model 99.
    const std::string linha75 = "75" + std::string("2005010120050131") + "PROD002       " +
                                std::string(8 + 53 + 6, ' ') + std::string(3 + 4 + 4 + 4 + 12, '0') +
                                std::string(14, ' ') + "000000";
    const std::string arquivo = escreve("sef.txt", linha54 + "\r\n" + linha75 + "\r\n");
    Coleta c;
    const int32_t n = verifica(arquivo, c);
    ASSERT_EQ(n, static_cast<int32_t>(c.recebidas.size()));
    const Recebida* modelo = nullptr;
    const Recebida* sobra = nullptr;
    for (const Recebida& r : c.recebidas) {
        if (r.mensagem.starts_with("-2 ")) modelo = &r;
        if (r.regra == 13) sobra = &r;
    }
    ASSERT_NE(modelo, nullptr) << mensagens(c);
    EXPECT_EQ(modelo->linha, 1);
    EXPECT_EQ(modelo->registro, "REGISTRO 54");
    EXPECT_EQ(modelo->gravidade, QV_GRAVIDADE_REJEICAO);
    EXPECT_EQ(modelo->mensagem, "-2   C\xF3"
                                "digo de Modelo de Documento Fiscal Inv\xE1lido :: 99");
    EXPECT_EQ(modelo->rotulo, "Modelo:");
    EXPECT_EQ(modelo->valor, "99");
    EXPECT_EQ(modelo->coluna, 17); // positions 17-18 of the line
    EXPECT_EQ(modelo->regra, 0);
    ASSERT_NE(sobra, nullptr) << mensagens(c);
    EXPECT_EQ(sobra->linha, 2);
    EXPECT_EQ(sobra->gravidade, QV_GRAVIDADE_AVISO);
    EXPECT_EQ(
        qv::cp1252ToUtf8(sobra->mensagem),
        "Registro 75 sem uso: nenhum registro do arquivo usa o código PROD002 (está sobrando Registro 75)");
    EXPECT_EQ(sobra->coluna, 0);
    EXPECT_EQ(sobra->rotulo, "");
    // A finding of the file as a whole belongs to no record.
    const auto todo =
        std::find_if(c.recebidas.begin(), c.recebidas.end(), [](const Recebida& r) { return r.linha == 0; });
    ASSERT_NE(todo, c.recebidas.end());
    EXPECT_EQ(todo->registro, "");
    EXPECT_EQ(Linhas_Verificadas(54), 1);
    EXPECT_EQ(Linhas_Verificadas(75), 1);
    EXPECT_EQ(Linhas_Verificadas(10), 0);
    EXPECT_EQ(Linhas_Verificadas(-1), 0);
    EXPECT_EQ(Linhas_Verificadas(52), 0);

    // Outside a callback there is no finding to ask about: empty texts and 0.
    unsigned char rotulo[256] = {3, 'a', 'b', 'c'};
    unsigned char valor[256] = {3, 'a', 'b', 'c'};
    EXPECT_EQ(Campo_Constatacao(rotulo, valor), 0);
    EXPECT_EQ(rotulo[0], 0);
    EXPECT_EQ(valor[0], 0);
    EXPECT_EQ(Campo_Constatacao(nullptr, nullptr), 0);
    EXPECT_EQ(Regra_Constatacao(), 0);
}

TEST_F(VerificaArquivo, ACallbackThatThrowsEndsTheCheckAndNothingEscapes) {
#if defined(_WIN32) && defined(__i386__)
    // 32-bit mingw unwinds with DWARF tables that each module registers with its own copy of the
    // unwinder (the DLL links it statically): an exception thrown here cannot pass the DLL's
    // frames and ends the program. The header tells callbacks to catch their own.
    GTEST_SKIP() << "a C++ exception cannot unwind through the 32-bit DLL's frames";
#endif
    const std::string arquivo = escreve("sef.txt", linha54 + "\r\n" + linha54 + "\r\n");
    Coleta c;
    c.depois = [](const Recebida&) { throw std::runtime_error("the host's own"); };
    int32_t n = 0;
    EXPECT_NO_THROW(n = verifica(arquivo, c));
    EXPECT_EQ(n, QV_VERIFICACAO_INTERROMPIDA);
    EXPECT_EQ(c.recebidas.size(), 1u);
    EXPECT_EQ(Regra_Constatacao(), 0);
}

TEST_F(VerificaArquivo, AFileCutShortWhileItIsReadEndsWhereItEnds) {
    // Three thousand lines of an unknown type, 128 bytes each: cut to nothing at the first finding.
    std::string conteudo;
    for (int i = 0; i < 3000; ++i)
        conteudo += "52" + std::string(124, ' ') + "\r\n";
    const std::string arquivo = escreve("sef.txt", conteudo);
    const fs::path caminho = dir.path() / "sef.txt";
    Coleta c;
    c.depois = [&](const Recebida& r) {
        if (r.linha == 1) fs::resize_file(caminho, 0);
    };
    const int32_t n = verifica(arquivo, c);
    EXPECT_EQ(n, static_cast<int32_t>(c.recebidas.size()));
    EXPECT_LT(Linhas_Verificadas(0), 3000);
    EXPECT_GE(Linhas_Verificadas(0), 1);
    EXPECT_EQ(Linhas_Verificadas(-1), Linhas_Verificadas(0));
    ASSERT_GE(c.recebidas.size(), 3u);
    EXPECT_EQ(qv::cp1252ToUtf8(c.recebidas.back().mensagem), "o arquivo não tem Registro 90");
}

// The check takes no lock of the session: a callback may write records (they are not refused as a
// call from inside the library would be), and a check runs while another thread writes records.
TEST_F(VerificaArquivo, ItLeavesTheSessionAndItsLockAlone) {
    const std::string arquivo = escreve("verificado.txt", linha54 + "\r\n");
    const auto sef = nome(dir.file("SEF.txt")), erro = nome(dir.file("Erro.txt")),
               log = nome(dir.file("Log.txt"));
    Inicia_SEF(sef.data(), erro.data(), log.data());
    Coleta c;
    std::vector<int32_t> respostas;
    c.depois = [&](const Recebida&) {
        if (respostas.empty()) respostas.push_back(Registro90());
    };
    verifica(arquivo, c);
    // Record 90 without records 10 and 11 is rejected by its checks (-1), as any call of it would
    // be; the point is that it ran: its block is in the error report.
    ASSERT_EQ(respostas.size(), 1u);
    EXPECT_NE(readFile(dir.path() / "Erro.txt").find("REGISTRO 90"), std::string::npos);

    std::atomic<bool> terminou{false};
    int rejeitados = 0;
    std::thread escritor([&] {
        for (int i = 0; i < 300; ++i)
            if (Registro90() == -1) ++rejeitados; // rejected each time, its block written whole
        terminou = true;
    });
    int verificacoes = 0;
    while (!terminou || verificacoes < 5) {
        Coleta outra;
        const int32_t n = verifica(arquivo, outra);
        EXPECT_EQ(n, static_cast<int32_t>(outra.recebidas.size()));
        EXPECT_EQ(Linhas_Verificadas(54), 1);
        ++verificacoes;
    }
    escritor.join();
    Finaliza_SEF();
    EXPECT_EQ(rejeitados, 300);
    EXPECT_TRUE(readFile(dir.path() / "SEF.txt").empty());
}

} // namespace
