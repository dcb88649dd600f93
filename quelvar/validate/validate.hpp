// Field validators: taxpayer identifiers, state and postal codes, the code lists of the layout and
// the CFOP table. None needs a session, writes anything or keeps state; each answers valid or
// invalid, and anything it cannot read is invalid.
#pragma once

#include "format/text.hpp"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace qv {

bool Verifica_CNPJ(std::string_view cnpj);
bool Verifica_CPF(std::string_view cpf);
// Every state registration is accepted for every state.
bool Verifica_InscEst(std::string_view inscricao, std::string_view uf);
bool Verifica_UF(std::string_view uf);
bool Verifica_CEP(std::string_view cep);
bool Verifica_CEP_UF(std::string_view cep, std::string_view uf);
// A three-character tax situation code: origin "0", "1" or "2", then one of the 11 tails.
// A value shorter than three characters is invalid.
bool Verifica_CST(std::string_view cst);

// How a code list compares a value (after the blank test, on the value as passed).
enum class Comparacao : std::uint8_t {
    inteiro,           // the whole value, read by the integer conversion, is one of the values
    primeiroCaractere, // only the first character counts, case-sensitively
    textoExato,        // the value equals one of the codes: same length, same characters
};

struct Faixa {
    std::int32_t de;
    std::int32_t ate;
};

// A table of codes of one length (one to four characters) as a set, built at compile time: each
// position maps a byte to its share of an index (a mixed-radix number over the bytes that the codes
// have at that position), and a bitmap says which indices are codes. A byte that no code has at
// its position adds more than any index, so one comparison rejects it. Since no code is blank, a
// value that matches one is not blank either: the lookup needs no blank test.
class TabelaCodigos {
  public:
    static constexpr std::size_t maxComprimento = 4;
    static constexpr std::uint32_t maxIndices = 160 * 64;

    consteval explicit TabelaCodigos(std::span<const std::string_view> codigos) {
        if (codigos.empty()) throw "an empty code table";
        comprimento_ = codigos[0].size();
        if (comprimento_ == 0 || comprimento_ > maxComprimento) throw "codes of one to four characters";
        for (const std::string_view c : codigos) {
            if (c.size() != comprimento_) throw "codes of different lengths";
            if (isBlank(c)) throw "a blank code";
        }
        // The bytes each position has, numbered in byte order; the weight of a position is the
        // number of combinations of the positions after it.
        std::array<std::array<std::uint32_t, 256>, maxComprimento> classe{};
        std::array<std::uint32_t, maxComprimento> n{};
        for (std::size_t p = 0; p < comprimento_; ++p) {
            std::array<bool, 256> usado{};
            for (const std::string_view c : codigos)
                usado[static_cast<unsigned char>(c[p])] = true;
            for (std::size_t b = 0; b < 256; ++b)
                if (usado[b]) classe[p][b] = n[p]++;
        }
        std::uint32_t peso = 1;
        for (std::size_t p = comprimento_; p-- > 0;) {
            for (std::size_t b = 0; b < 256; ++b)
                peso_[p][b] = fora;
            for (const std::string_view c : codigos) {
                const auto b = static_cast<unsigned char>(c[p]);
                peso_[p][b] = static_cast<std::uint16_t>(classe[p][b] * peso);
            }
            peso *= n[p];
            if (peso > maxIndices) throw "too many combinations for a direct table";
        }
        indices_ = peso;
        for (const std::string_view c : codigos) {
            const std::uint32_t i = indice(c);
            bits_[i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }

    constexpr bool contem(std::string_view valor) const {
        if (valor.size() != comprimento_) return false;
        const std::uint32_t i = indice(valor);
        return i < indices_ && ((bits_[i / 64] >> (i % 64)) & 1u) != 0;
    }

  private:
    static constexpr std::uint16_t fora = 0x4000; // above every index: the sum of four stays in range
    static_assert(fora >= maxIndices);
    constexpr std::uint32_t indice(std::string_view valor) const {
        const auto peso = [&](std::size_t p) -> std::uint32_t {
            return peso_[p][static_cast<unsigned char>(valor[p])];
        };
        switch (comprimento_) {
        case 1:
            return peso(0);
        case 2:
            return peso(0) + peso(1);
        case 3:
            return peso(0) + peso(1) + peso(2);
        default:
            return peso(0) + peso(1) + peso(2) + peso(3);
        }
    }
    std::array<std::array<std::uint16_t, 256>, maxComprimento> peso_{};
    std::array<std::uint64_t, maxIndices / 64> bits_{};
    std::size_t comprimento_ = 0;
    std::uint32_t indices_ = 0;
};

// One code list of the layout: its comparison and allowed values. Called like the export of the
// same name: Verifica_Modelo("01"). Each kind answers from a table made at compile time.
class ListaCodigos {
  public:
    // The allowed integers, as a set of the numbers 0 to 1023 (every list of the layout fits).
    static consteval ListaCodigos inteiros(std::initializer_list<Faixa> faixas) {
        ListaCodigos l{Comparacao::inteiro};
        for (const Faixa f : faixas) {
            if (f.de < 0 || f.ate < f.de || f.ate >= std::int32_t{maxInteiro})
                throw "a range outside 0 to 1023";
            for (std::int32_t n = f.de; n <= f.ate; ++n)
                l.marca(static_cast<std::uint32_t>(n));
        }
        return l;
    }
    // The allowed first characters, as a set of the 256 bytes. None is a blank (code 32 or less), so
    // a value whose first character is allowed is never blank.
    static consteval ListaCodigos primeiroCaractere(std::string_view permitidos) {
        ListaCodigos l{Comparacao::primeiroCaractere};
        for (const char c : permitidos) {
            if (isTrimmable(c)) throw "a blank first character";
            l.marca(static_cast<unsigned char>(c));
        }
        return l;
    }
    static consteval ListaCodigos textoExato(const TabelaCodigos& codigos) {
        ListaCodigos l{Comparacao::textoExato};
        l.codigos_ = &codigos;
        return l;
    }

    bool operator()(std::string_view valor) const {
        switch (tipo_) {
        case Comparacao::inteiro:
            return inteiroPermitido(valor);
        case Comparacao::primeiroCaractere:
            return !valor.empty() && marcado(static_cast<unsigned char>(valor.front()));
        case Comparacao::textoExato:
            return codigos_->contem(valor);
        }
        return false;
    }

  private:
    static constexpr std::uint32_t maxInteiro = 1024;
    explicit constexpr ListaCodigos(Comparacao t)
        : tipo_(t) {}
    constexpr void marca(std::uint32_t n) { bits_[n / 64] |= std::uint64_t{1} << (n % 64); }
    constexpr bool marcado(std::uint32_t n) const { return ((bits_[n / 64] >> (n % 64)) & 1u) != 0; }
    constexpr bool inteiroPermitido(std::string_view valor) const {
        // The usual field, one to nine decimal digits and nothing else, is read directly: not blank,
        // and the integer conversion would give the same number.
        if (valor.size() - 1 < 9) {
            std::uint32_t n = 0;
            std::size_t k = 0;
            for (; k < valor.size(); ++k) {
                const auto digito = static_cast<unsigned char>(valor[k] - '0');
                if (digito > 9) break;
                n = n * 10 + digito;
            }
            if (k == valor.size()) return n < maxInteiro && marcado(n);
        }
        return inteiroEscrito(valor);
    }
    // Any other form of the number (blanks, sign, hexadecimal), by the integer conversion.
    bool inteiroEscrito(std::string_view valor) const;
    std::array<std::uint64_t, maxInteiro / 64> bits_{}; // allowed integers or first characters
    const TabelaCodigos* codigos_ = nullptr;            // the codes of an exact-text list
    Comparacao tipo_;
};

// The tables behind the exact-text lists.
extern const std::array<std::string_view, 23> modelosDocumento;
extern const std::array<std::string_view, 185> codigosMunicipio;
extern const std::array<std::string_view, 11> finaisCST;
extern const std::array<std::string_view, 459> tabelaCFOP;

extern const ListaCodigos Verifica_Convenio;
extern const ListaCodigos Verifica_Operacao;
extern const ListaCodigos Verifica_Finalidade;
extern const ListaCodigos Verifica_Layout;
extern const ListaCodigos Verifica_Modelo;
extern const ListaCodigos Verifica_Tipo_Operacao;
extern const ListaCodigos Verifica_Situacao;
extern const ListaCodigos Verifica_Emitente;
extern const ListaCodigos Verifica_Classe_Energia;
extern const ListaCodigos Verifica_Indicador;
extern const ListaCodigos Verifica_Classe_Telecom;
extern const ListaCodigos Verifica_CIF_FOB;
extern const ListaCodigos Verifica_NumeroItem;
extern const ListaCodigos Verifica_Doc_Substituto;
extern const ListaCodigos Verifica_Movimento;
extern const ListaCodigos Verifica_Alteracao_Cadastro;
extern const ListaCodigos Verifica_Participante;
extern const ListaCodigos Verifica_Qualificacao_S20;
extern const ListaCodigos Verifica_Codigo_Municipio;
extern const ListaCodigos Verifica_Detalhamento;
extern const ListaCodigos Verifica_Origem;
extern const ListaCodigos Verifica_Controle_Credito;
extern const ListaCodigos Verifica_Reconhecido;
extern const ListaCodigos Verifica_Utiliza_Credito;
extern const ListaCodigos Verifica_Responsabilidade;
extern const ListaCodigos Verifica_Faixa_Incentivo;
extern const ListaCodigos Verifica_Qualificacao_S60;
extern const ListaCodigos Verifica_Observacao_MR;
extern const ListaCodigos Verifica_Qualificacao_S74;
extern const ListaCodigos Verifica_Qualificacao_S77;
extern const ListaCodigos Verifica_Origem_Processo;
extern const ListaCodigos Verifica_Descricao;
extern const ListaCodigos Verifica_Qualificacao_S80;
extern const ListaCodigos Verifica_Qualificacao_S80_D01;
extern const ListaCodigos Verifica_Qualificacao_S80_D02;
extern const ListaCodigos Verifica_Qualificacao_S82;
extern const ListaCodigos Verifica_Qualificacao_S82_D01;
extern const ListaCodigos Verifica_Qualificacao_S82_D02;
extern const ListaCodigos Verifica_Livro;
extern const ListaCodigos Verifica_Posse;
extern const ListaCodigos Verifica_Id_Tipo;
extern const ListaCodigos Verifica_Tipo_Receita;
extern const ListaCodigos Verifica_Tipo_Informacao;
extern const ListaCodigos Verifica_CFOP;

} // namespace qv
