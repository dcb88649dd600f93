/*
 * Describes the library's record exports from what the library itself reports. descricao asks
 * Descreve_Registro and then Descreve_Campo for fields 1 to campos, and keeps the answer for that
 * name in a static map. Unknown names are kept too, as null, so each name is asked only once.
 * descricaoDaLinha asks Identifica_Linha which export writes a line and then takes the same cached
 * path. nomeDoTipo gives a short name for each QV_CAMPO_* value.
 */
#include "descricao.hpp"

#include "exports/host.hpp"
#include "quelvar.h"

#include <array>
#include <map>
#include <memory>

namespace sefgen {

namespace {

std::string textOf(const std::array<unsigned char, 256>& area) {
    return std::string(reinterpret_cast<const char*>(area.data() + 1), area[0]);
}

} // namespace

const Descricao* descricao(std::string_view exportacao) {
    // std::less<> lets find take the string_view without building a std::string.
    static std::map<std::string, std::unique_ptr<Descricao>, std::less<>> conhecidas;
    if (const auto at = conhecidas.find(exportacao); at != conhecidas.end()) return at->second.get();
    const qvhost::ShortText nome(exportacao);
    std::array<unsigned char, 256> cabecalho{};
    int32_t comprimento = 0, campos = 0;
    const int32_t parametros = Descreve_Registro(nome.data(), cabecalho.data(), &comprimento, &campos);
    std::unique_ptr<Descricao> d;
    // A negative number of parameters means no record export has that name; d stays null and that
    // null is cached.
    if (parametros >= 0) {
        d = std::make_unique<Descricao>();
        d->exportacao = exportacao;
        d->cabecalho = textOf(cabecalho);
        d->comprimento = comprimento;
        d->parametros = parametros;
        for (int32_t i = 1; i <= campos; ++i) {
            std::array<unsigned char, 256> n{}, r{};
            Parte p;
            int32_t tipo = 0, largura = 0, decimais = 0, posicao = 0;
            // Stops at the first field the library does not describe and keeps the fields read
            // before it.
            if (Descreve_Campo(nome.data(), i, n.data(), r.data(), &tipo, &largura, &decimais, &posicao) != 0)
                break;
            p.nome = textOf(n);
            p.rotulo = textOf(r);
            p.tipo = tipo;
            p.largura = largura;
            p.decimais = decimais;
            p.posicao = posicao;
            d->partes.push_back(std::move(p));
        }
    }
    return conhecidas.emplace(std::string(exportacao), std::move(d)).first->second.get();
}

const Descricao* descricaoDaLinha(std::string_view linha) {
    std::array<unsigned char, 256> registro{};
    // Only the first 255 bytes are passed, the most a short text can hold.
    if (Identifica_Linha(qvhost::ShortText(linha.substr(0, 255)).data(), registro.data()) != 0)
        return nullptr;
    return descricao(textOf(registro));
}

std::string_view nomeDoTipo(int tipo) {
    switch (tipo) {
    case QV_CAMPO_ALFA:
        return "alfa";
    case QV_CAMPO_NUM:
        return "num";
    case QV_CAMPO_DATA:
        return "data";
    case QV_CAMPO_CONSTANTE:
        return "constante";
    case QV_CAMPO_NUMERACAO:
        return "numeração";
    case QV_CAMPO_TOTAL:
        return "total";
    default:
        return "?";
    }
}

} // namespace sefgen
