// The check of a whole SEF file through the C interface, with the rules between records, on a file
// it writes itself: January 2005, N invoices of one supplier, each a record 50 and eight records 54,
// and one record 75 per invoice (its product codes), between records 10, 11 and 90.
//
//   quelvar_verificacao_bench gera FILE N   writes the file (about 10 lines per invoice)
//   quelvar_verificacao_bench FILE          checks it and prints the lines per second
//
// scripts/measure-check.sh runs both under /usr/bin/time for the peak memory.
#include "quelvar.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string n(unsigned long long v, std::size_t largura) {
    std::string s = std::to_string(v);
    return std::string(largura > s.size() ? largura - s.size() : 0, '0') + s;
}
std::string a(const std::string& t, std::size_t largura) {
    return t + std::string(largura > t.size() ? largura - t.size() : 0, ' ');
}

constexpr const char* cnpj = "10456237000135";
constexpr unsigned long long itens = 8;

std::string codigo(unsigned long long i) {
    return "P" + n(i, 9);
}

int gera(const char* caminho, unsigned long long notas) {
    std::FILE* f = std::fopen(caminho, "wb");
    if (f == nullptr) return 2;
    std::string bloco;
    const auto linha = [&](const std::string& l) {
        bloco += l;
        bloco += "\r\n";
        if (bloco.size() > (1u << 20)) {
            std::fwrite(bloco.data(), 1, bloco.size(), f);
            bloco.clear();
        }
    };
    linha("10" + n(11222333000181ULL, 14) + a("032141840", 14) + a("Exemplo", 35) + a("Recife", 30) + "PE" +
          n(8133334444ULL, 10) + "20050101" + "20050131" + "2311");
    linha("11" + a("Rua", 34) + n(100, 5) + a("", 22) + a("Centro", 15) + n(50050000, 8) + a("Maria", 28) +
          n(8133334444ULL, 12));
    const auto data = [&](unsigned long long i) { return "200501" + n(1 + i * 31 / notas, 2); };
    for (unsigned long long i = 0; i < notas; ++i)
        linha("50" + std::string(cnpj) + a("012345678", 14) + data(i) + "PE" + "01" + a("1", 3) +
              n(i + 1, 6) + "1102" + "T" + n(100000, 13) + n(0, 13 * 4 + 4) + "N" + n(0, 8) + a("", 12) +
              n(0, 3) + a("", 9) + n(0, 2 + 16 + 7 + 7 + 9 + 13 * 5 + 5));
    for (unsigned long long i = 0; i < notas; ++i)
        for (unsigned long long k = 1; k <= itens; ++k)
            linha("54" + std::string(cnpj) + "01" + a("1", 3) + n(i + 1, 6) + "1102" + "000" + n(k, 3) +
                  a(codigo((i * itens + k) % notas), 14) + n(1000, 11) + n(12500, 12) + n(0, 12 * 4 + 4) +
                  a("012345678", 14) + data(i) + "PE" + "0100");
    for (unsigned long long i = 0; i < notas; ++i)
        linha("75" + std::string("2005010120050131") + a(codigo(i), 14) + a("", 8) + a("Produto", 53) +
              a("UN", 6) + "000" + n(0, 4 + 4 + 4 + 12) + a("", 14) + n(0, 6));
    linha("90" + n(11222333000181ULL, 14) + a("032141840", 14) + "50" + n(notas, 8) + "54" +
          n(notas * itens, 8) + "75" + n(notas, 8) + "99" + n(3 + notas * (2 + itens), 8) +
          std::string(125 - 70, ' ') + "1");
    std::fwrite(bloco.data(), 1, bloco.size(), f);
    return std::fclose(f) == 0 ? 0 : 2;
}

void QV_CALL nada(void*, int32_t, const char*, int32_t, const char*) {}

int verifica(const char* caminho) {
    const std::size_t tamanho = std::strlen(caminho);
    if (tamanho > 255) return 2;
    unsigned char nome[256];
    nome[0] = static_cast<unsigned char>(tamanho);
    std::memcpy(nome + 1, caminho, tamanho);
    const auto inicio = std::chrono::steady_clock::now();
    const int32_t achados = Verifica_Arquivo_SEF(nome, &nada, nullptr);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    const int32_t linhas = Linhas_Verificadas(0);
    std::printf("%d linhas, %d constatações, %.3f s, %.0f linhas por segundo\n", linhas, achados, segundos,
                linhas / segundos);
    return achados < 0 ? 2 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "gera") == 0)
        return gera(argv[2], std::strtoull(argv[3], nullptr, 10));
    if (argc == 2) return verifica(argv[1]);
    std::fprintf(stderr,
                 "uso: quelvar_verificacao_bench gera ARQUIVO NOTAS | quelvar_verificacao_bench ARQUIVO\n");
    return 2;
}
