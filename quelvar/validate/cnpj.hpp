// The two weighted sums of a CNPJ's check digits, over the codes of its fourteen characters. Where
// the machine has SSE2 they are taken by multiply-adds (somasVetor); the plain loop (somasLaco) is
// compiled on every machine, runs where there is no SSE2 (the x86 DLL is built without it) and is
// compared with the vector sums by the tests, so both roads are tested wherever the tests run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv::cnpj {

// The weights of each sum over the fourteen characters, the check digits' own terms included: the
// first sum weighs the first check digit 1 and the second 0, the second sum weighs them 2 and 1.
// (A check digit d is right when (S + d) mod 11 is 0, or is 1 with d = 0; see identifiers.cpp.)
inline constexpr std::array<unsigned, 14> pesos1 = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
inline constexpr std::array<unsigned, 14> pesos2 = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// The largest code the sums are taken over: "Z" (the alphanumeric CNPJ's letters; digits are below).
inline constexpr unsigned maxCodigo = 'Z';

constexpr unsigned totalPesos(const std::array<unsigned, 14>& pesos) {
    unsigned t = 0;
    for (const unsigned p : pesos)
        t += p;
    return t;
}
// Each sum of fourteen codes up to maxCodigo fits the 16 bits it is packed into.
static_assert(maxCodigo * totalPesos(pesos2) < 0x10000 && maxCodigo * totalPesos(pesos1) < 0x10000);

// The first sum in the low 16 bits, the second in the high 16 bits: one character at a time.
inline std::uint32_t somasLaco(const char* c) {
    std::uint32_t soma1 = 0;
    std::uint32_t soma2 = 0;
    for (std::size_t i = 0; i < 14; ++i) {
        const auto codigo = static_cast<unsigned char>(c[i]);
        soma1 += pesos1[i] * codigo;
        soma2 += pesos2[i] * codigo;
    }
    return soma1 | soma2 << 16;
}

#if defined(__SSE2__)
namespace detalhe {

// The weights of characters 1 to 8, and of characters 7 to 14 with 7 and 8 weighing 0 (they are
// counted in the first eight), as 16-bit lanes.
struct alignas(16) PesosSSE {
    std::int16_t w[8];
};
constexpr PesosSSE pesosSSE(const std::array<unsigned, 14>& p, std::size_t primeiro) {
    PesosSSE r{};
    for (std::size_t i = primeiro == 0 ? 0 : 2; i < 8; ++i)
        r.w[i] = static_cast<std::int16_t>(p[primeiro + i]);
    return r;
}
inline constexpr PesosSSE pesos1a = pesosSSE(pesos1, 0);
inline constexpr PesosSSE pesos1b = pesosSSE(pesos1, 6);
inline constexpr PesosSSE pesos2a = pesosSSE(pesos2, 0);
inline constexpr PesosSSE pesos2b = pesosSSE(pesos2, 6);

} // namespace detalhe

// The same two sums: characters 1 to 8 and 7 to 14 widened to 16 bits, multiplied by the weights
// and added in pairs, then the four partial sums added (the second sum shifted into the high half).
inline std::uint32_t somasVetor(const char* c) {
    const auto pesos = [](const detalhe::PesosSSE& p) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(p.w));
    };
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + 6)), zero);
    const __m128i soma1 =
        _mm_add_epi32(_mm_madd_epi16(a, pesos(detalhe::pesos1a)), _mm_madd_epi16(b, pesos(detalhe::pesos1b)));
    const __m128i soma2 =
        _mm_add_epi32(_mm_madd_epi16(a, pesos(detalhe::pesos2a)), _mm_madd_epi16(b, pesos(detalhe::pesos2b)));
    __m128i v = _mm_add_epi32(soma1, _mm_slli_epi32(soma2, 16));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}
#endif

// The sums by the road this machine takes.
inline std::uint32_t somas(const char* c) {
#if defined(__SSE2__)
    return somasVetor(c);
#else
    return somasLaco(c);
#endif
}

} // namespace qv::cnpj
