// `sefgen campos REGISTRO` and `sefgen modelo REGISTRO`: a record's fields, as the library
// describes them.
#include "campos.hpp"

#include "exports_table.hpp"
#include "format/encoding.hpp"
#include "quelvar.h"
#include "sugestoes.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace sefgen {

namespace {

// Pads a UTF-8 text with blanks to a width in characters.
std::string ate(std::string text, std::size_t largura) {
    std::size_t caracteres = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    if (caracteres < largura) text.append(largura - caracteres, ' ');
    return text;
}

std::string linha(const std::string& numero, const Parte& p) {
    char n[64];
    std::snprintf(n, sizeof n, "%4d %8d %6d  ", p.largura, p.decimais, p.posicao);
    const std::string e = exemplo(p);
    return "  " + ate(numero, 4) + ate(p.nome.empty() ? "-" : p.nome, 40) +
           ate(std::string(nomeDoTipo(p.tipo)), 10) + n + ate(e.empty() ? "-" : e, 16) +
           qv::cp1252ToUtf8(p.rotulo) + "\n";
}

// The record export of that name, or a message on standard error that names the closest ones.
const Descricao* registroOuMensagem(const char* comando, const std::string& registro) {
    const Descricao* d = descricao(registro);
    if (d == nullptr) {
        std::cerr << "sefgen " << comando << ": \"" << registro
                  << "\" não é uma exportação de registro da biblioteca";
        const std::string sugestao = quisDizer(registro, nomesDosRegistros());
        std::cerr << (sugestao.empty() ? " (Registro10 a Registro90, como Registro54 ou Registro88_S10_D00)"
                                       : "; " + sugestao)
                  << "\n";
    }
    return d;
}

} // namespace

std::string exemplo(const Parte& p) {
    const auto largura = static_cast<std::size_t>(std::max(p.largura, 0));
    // The codes a newcomer has to know the form of get a value the record's checks accept (the
    // informant of the samples: a CNPJ, a state and its registration, an operation's code and the
    // invoice's model); any other field gets an example of its kind.
    struct Conhecido {
        std::string_view nome;
        int largura;
        std::string_view exemplo;
    };
    static constexpr Conhecido conhecidos[] = {
        {"uf", 2, "PE"},
        {"inscricaoEstadual", 14, "0321418-40"},
        {"cfop", 4, "5102"},
        {"modelo", 2, "01"},
        {"serie", 3, "1"},
        {"emitente", 1, "P"},
        {"situacaoNotaFiscal", 1, "N"},
    };
    for (const Conhecido& c : conhecidos)
        if (p.nome == c.nome && p.largura == c.largura) return std::string(c.exemplo);
    if (p.tipo == QV_CAMPO_NUM && p.largura == 14 && p.nome.starts_with("cnpj")) return "11222333000181";
    switch (p.tipo) {
    case QV_CAMPO_ALFA:
        return std::string("texto").substr(0, largura);
    case QV_CAMPO_DATA:
        return "31/01/2005";
    case QV_CAMPO_NUM: {
        const auto casas = static_cast<std::size_t>(std::clamp(p.decimais, 0, p.largura));
        if (casas == 0) return std::string("123").substr(0, largura);
        // Amounts and rates (2 decimals) as "518,19", quantities (3) as "1,000": as many integer
        // digits as the field leaves room for, at least the 0 before the comma.
        const std::string inteiros = casas == 2 ? "518" : "1";
        const std::string decimais = casas == 2 ? "19" : std::string(casas, '0');
        const std::size_t cabem = largura - casas;
        const std::string parteInteira =
            cabem == 0 ? "0" : inteiros.substr(inteiros.size() - std::min(cabem, inteiros.size()));
        return parteInteira + "," + decimais;
    }
    default:
        return {};
    }
}

int campos(const std::string& registro) {
    const Descricao* d = registroOuMensagem("campos", registro);
    if (d == nullptr) return 2;
    std::string out = d->exportacao + ": " + qv::cp1252ToUtf8(d->cabecalho) + ", linha de " +
                      std::to_string(d->comprimento) + " caracteres; " + std::to_string(d->parametros) +
                      (d->parametros == 1 ? " campo" : " campos") + ", na ordem da chamada\n";
    out += "  " + ate("#", 4) + ate("nome", 40) + ate("tipo", 10) + "larg. decimais coluna  " +
           ate("exemplo", 16) + "rótulo\n";
    for (std::size_t i = 0; i < d->partes.size(); ++i)
        out += linha(static_cast<int>(i) < d->parametros ? std::to_string(i + 1) : "", d->partes[i]);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

int modelo(const std::string& registro) {
    const Descricao* d = registroOuMensagem("modelo", registro);
    if (d == nullptr) return 2;
    std::string nomes = "# " + d->exportacao;
    std::string vazia = d->exportacao;
    for (int i = 0; i < d->parametros && i < static_cast<int>(d->partes.size()); ++i) {
        nomes += "|" + d->partes[static_cast<std::size_t>(i)].nome;
        vazia += "|";
    }
    if (d->parametros == 0) nomes += " (sem campos)";
    const std::string out = nomes + "\n" + vazia + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace sefgen
