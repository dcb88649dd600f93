// `sefgen campos REGISTRO`: the fields of a record export, as the library describes them.
#include "campos.hpp"

#include "descricao.hpp"
#include "format/encoding.hpp"
#include "quelvar.h"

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
    return "  " + ate(numero, 4) + ate(p.nome.empty() ? "-" : p.nome, 40) +
           ate(std::string(nomeDoTipo(p.tipo)), 10) + n + qv::cp1252ToUtf8(p.rotulo) + "\n";
}

} // namespace

int campos(const std::string& registro) {
    const Descricao* d = descricao(registro);
    if (d == nullptr) {
        std::cerr << "sefgen campos: \"" << registro << "\" não é uma exportação de registro da biblioteca\n";
        return 2;
    }
    std::string out = d->exportacao + ": " + qv::cp1252ToUtf8(d->cabecalho) + ", linha de " +
                      std::to_string(d->comprimento) + " caracteres; " + std::to_string(d->parametros) +
                      (d->parametros == 1 ? " campo" : " campos") + ", na ordem da chamada\n";
    out += "  " + ate("#", 4) + ate("nome", 40) + ate("tipo", 10) + "larg. decimais coluna  rótulo\n";
    for (std::size_t i = 0; i < d->partes.size(); ++i)
        out += linha(static_cast<int>(i) < d->parametros ? std::to_string(i + 1) : "", d->partes[i]);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace sefgen
