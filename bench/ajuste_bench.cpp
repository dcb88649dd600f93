// The cost of fitting the twenty fields of an accepted Registro54 (the texts of quelvar_bench's
// accepted case) into their line, each through the fitting compiled for its width and kind: the
// work the record frame does per field, without its bookkeeping.
//
// Run: build/bench/quelvar_ajuste_bench (Google Benchmark). `quelvar_ajuste_bench --calls N` only
// fits the record N times, for bench/callgrind.sh to count the instructions of one field.
#include "format/ajuste.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

using qv::Tipo;

constexpr std::array<std::string_view, 20> textos54{
    "10456237000135", "01",     "1",          "123",  "1102",   "000",  "1",
    "PROD001",        "6,000",  "600,00",     "0,00", "600,00", "0,00", "60,00",
    "17,00",          "ISENTO", "03/01/2005", "PE",   "01",     "0"};

// Record 54's fields after its type, as its declaration states them.
struct Campo {
    std::size_t largura;
    Tipo tipo;
};
constexpr std::array<Campo, 20> campos54{{{14, Tipo::num}, {2, Tipo::num},  {3, Tipo::alfa}, {6, Tipo::num},
                                          {4, Tipo::num},  {3, Tipo::num},  {3, Tipo::num},  {14, Tipo::alfa},
                                          {11, Tipo::num}, {12, Tipo::num}, {12, Tipo::num}, {12, Tipo::num},
                                          {12, Tipo::num}, {12, Tipo::num}, {4, Tipo::num},  {14, Tipo::alfa},
                                          {8, Tipo::data}, {2, Tipo::alfa}, {2, Tipo::num},  {2, Tipo::num}}};

constexpr std::size_t inicio(std::size_t i) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < i; ++k)
        n += campos54[k].largura;
    return n;
}
constexpr std::size_t comprimento54 = inicio(campos54.size());
static_assert(comprimento54 == 152, "record 54 is 154 characters: its type and these fields");

template <std::size_t... I>
std::size_t ajustaTodos(char* linha, const std::string_view* t, std::index_sequence<I...>) {
    return (qv::ajusta<campos54[I].largura, campos54[I].tipo>(linha + inicio(I), t[I]) + ...);
}

} // namespace

// Fits the fields one after the other, as the frame does; returns the sum of the filtered
// lengths so that nothing of the work can be left out.
[[gnu::noinline]] std::size_t ajustaCampos54(char* linha, const std::string_view* t) {
    return ajustaTodos(linha, t, std::make_index_sequence<campos54.size()>{});
}

namespace {

void BM_Ajusta_Registro54(benchmark::State& state) {
    std::array<char, comprimento54> linha{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ajustaCampos54(linha.data(), textos54.data()));
        benchmark::ClobberMemory();
    }
    state.counters["fields/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * textos54.size(),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Ajusta_Registro54);

int onlyCalls(const char* count) {
    const long n = std::strtol(count, nullptr, 10);
    if (n <= 0) {
        std::fprintf(stderr, "usage: quelvar_ajuste_bench --calls N\n");
        return 2;
    }
    std::array<char, comprimento54> linha{};
    std::size_t soma = 0;
    for (long i = 0; i < n; ++i)
        soma += ajustaCampos54(linha.data(), textos54.data());
    return soma == 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--calls") return onlyCalls(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
