// `sefgen mostra`: a SEF file for a person, one field per row.
#include "check.hpp"

#include "descricao.hpp"
#include "exports/host.hpp"
#include "exports_table.hpp"
#include "format/encoding.hpp"
#include "lines.hpp"
#include "quelvar.h"
#include "sugestoes.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace sefgen {

namespace {

// "1.234,56": the digits read with the implied decimals, thousands grouped by points.
std::string valorLido(std::string_view digitos, int casas) {
    // At least one integer digit before the decimals (a field cut short by the end of its line).
    std::string todos(digitos);
    const auto minimo = static_cast<std::size_t>(casas) + 1;
    if (todos.size() < minimo) todos.insert(0, minimo - todos.size(), '0');
    std::string_view d = todos;
    while (d.size() > static_cast<std::size_t>(casas) + 1 && d.front() == '0')
        d.remove_prefix(1);
    const std::size_t inteiros = d.size() - static_cast<std::size_t>(casas);
    std::string out;
    for (std::size_t i = 0; i < inteiros; ++i) {
        if (i > 0 && (inteiros - i) % 3 == 0) out.push_back('.');
        out.push_back(d[i]);
    }
    if (casas > 0) {
        out.push_back(',');
        out.append(d.substr(inteiros));
    }
    return out;
}

// A date field read: DD/MM/AAAA for a valid date, a remark otherwise.
std::string dataLida(std::string_view aaaammdd) {
    if (aaaammdd.find_first_not_of('0') == std::string_view::npos) return "(sem data)";
    if (IsSEFDate(qvhost::ShortText(aaaammdd).data()) == 0) return "(data inválida)";
    return std::string(aaaammdd.substr(6, 2)) + "/" + std::string(aaaammdd.substr(4, 2)) + "/" +
           std::string(aaaammdd.substr(0, 4));
}

std::string utf8(std::string_view cp1252) {
    return qv::cp1252ToUtf8(cp1252);
}

// One row: the label padded to the width (characters, not bytes), the value as written between
// quotes, and the value read.
void linhaCampo(std::string& out, std::string_view rotulo, std::size_t largura, std::string_view valor,
                const std::string& lido) {
    out += "  ";
    out += utf8(rotulo);
    if (rotulo.size() < largura) out.append(largura - rotulo.size(), ' ');
    out += " \"" + utf8(valor) + "\"";
    if (!lido.empty()) out += "  " + lido;
    out += "\n";
}

bool soDigitos(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The parts of a record in the order of its line.
std::vector<const Parte*> naOrdemDaLinha(const Descricao& d) {
    std::vector<const Parte*> partes;
    for (const Parte& p : d.partes)
        partes.push_back(&p);
    std::stable_sort(partes.begin(), partes.end(),
                     [](const Parte* a, const Parte* b) { return a->posicao < b->posicao; });
    return partes;
}

// A line of the chosen type: its own ("60M"), the type of its statistics ("60", "88") or its
// export's name.
bool escolhida(const Descricao& d, std::string_view texto, std::string_view registro) {
    if (registro.empty()) return true;
    const auto partes = naOrdemDaLinha(d);
    const std::size_t tipo =
        partes.empty() ? texto.size() : static_cast<std::size_t>(partes.front()->posicao - 1);
    return registro == texto.substr(0, tipo) || registro == texto.substr(0, 2) || registro == d.exportacao;
}

void mostraLinha(std::string& out, std::size_t numero, std::string_view texto) {
    const Descricao* d = descricaoDaLinha(texto);
    out += "Linha " + std::to_string(numero) + ": ";
    if (d == nullptr) {
        out +=
            "tipo desconhecido: \"" + utf8(texto.substr(0, 60)) + (texto.size() > 60 ? "…" : "") + "\"\n\n";
        return;
    }
    out += utf8(d->cabecalho) + " (" + d->exportacao + ")\n";
    std::size_t largura = 20;
    for (const Parte& p : d->partes)
        largura = std::max(largura, p.rotulo.size());
    const auto esperado = static_cast<std::size_t>(d->comprimento);
    if (texto.size() != esperado)
        out += "  (a linha tem " + std::to_string(texto.size()) + " caracteres; a do registro tem " +
               std::to_string(esperado) + ")\n";
    for (const Parte* p : naOrdemDaLinha(*d)) {
        const auto lugar = static_cast<std::size_t>(p->posicao - 1);
        if (lugar >= texto.size()) break;
        const std::string_view valor = texto.substr(lugar, static_cast<std::size_t>(p->largura));
        switch (p->tipo) {
        case QV_CAMPO_TOTAL: {
            // A total of record 90: the record type and its count, or blanks where the line has none.
            if (valor.find_first_not_of(' ') == std::string_view::npos) continue;
            const std::string rotulo = valor.substr(0, 2) == "99"
                                           ? "Total geral:"
                                           : "Total do registro " + std::string(valor.substr(0, 2)) + ":";
            const std::string_view n = valor.substr(2);
            linhaCampo(out, rotulo, largura, valor, soDigitos(n) ? valorLido(n, 0) : "");
            break;
        }
        case QV_CAMPO_CONSTANTE:
            linhaCampo(out, "Constante:", largura, valor, "");
            break;
        case QV_CAMPO_DATA:
            linhaCampo(out, p->rotulo, largura, valor, dataLida(valor));
            break;
        case QV_CAMPO_NUM:
            linhaCampo(out, p->rotulo, largura, valor,
                       p->decimais > 0 && soDigitos(valor) ? valorLido(valor, p->decimais) : "");
            break;
        default:
            linhaCampo(out, p->rotulo, largura, valor, "");
        }
    }
    out += "\n";
}

// What --registro takes: the record types ("54", "60"), the types of record 60's lines ("60M") and
// the record exports' names.
std::vector<std::string_view> tiposConhecidos() {
    std::vector<std::string_view> tipos(ordemDosTipos.begin(), ordemDosTipos.end());
    for (const std::string_view nome : nomesDosRegistros()) {
        const std::string_view resto = nome.substr(std::string_view("Registro").size());
        if (resto.size() > 2 && resto.find('_') == std::string_view::npos) tipos.push_back(resto);
        tipos.push_back(nome);
    }
    return tipos;
}

// Why --registro showed no line: the file has none of that type, or no record has that type.
void semLinhasDoTipo(const std::string& registro) {
    const auto tipos = tiposConhecidos();
    if (std::find(tipos.begin(), tipos.end(), registro) != tipos.end()) {
        std::cerr << "sefgen mostra: o arquivo não tem linhas do registro " << registro << "\n";
        return;
    }
    std::string lista;
    for (const std::string_view t : ordemDosTipos)
        lista += std::string(t) + ", ";
    std::cerr << "sefgen mostra: \"" << registro << "\" não é um tipo de registro (" << lista
              << "60M, 60A, 60D ou o nome de uma exportação, como Registro88_S10_D00)";
    const std::string sugestao = quisDizer(registro, tipos);
    std::cerr << (sugestao.empty() ? "" : "; " + sugestao) << "\n";
}

} // namespace

int mostra(const ShowOptions& o) {
    const bool fromStdin = o.file == "-";
    std::FILE* in = fromStdin ? stdin : std::fopen(o.file.c_str(), "rb");
    if (in == nullptr) {
        std::cerr << "sefgen mostra: não foi possível ler o arquivo \"" << o.file << "\"\n";
        return 2;
    }
    LineReader reader(in, 4096);
    std::string line;
    std::string out;
    std::size_t numero = 0;
    std::size_t mostradas = 0;
    while (reader.next(line)) {
        ++numero;
        if (o.linha && numero != *o.linha) continue;
        std::string_view texto = line;
        if (!texto.empty() && texto.back() == '\r') texto.remove_suffix(1);
        if (!o.registro.empty()) {
            const Descricao* d = descricaoDaLinha(texto);
            if (d == nullptr || !escolhida(*d, texto, o.registro)) continue;
        }
        out.clear();
        mostraLinha(out, numero, texto);
        std::fwrite(out.data(), 1, out.size(), stdout);
        ++mostradas;
        if (o.linha) break;
    }
    const bool failed = reader.failed();
    if (!fromStdin) std::fclose(in);
    if (failed) {
        std::cerr << "sefgen mostra: não foi possível ler o arquivo \"" << o.file << "\"\n";
        return 2;
    }
    if (o.linha && numero < *o.linha) {
        std::cerr << "sefgen mostra: o arquivo tem " << numero << " linha(s); não há linha " << *o.linha
                  << "\n";
        return 1;
    }
    if (!o.registro.empty() && mostradas == 0) {
        semLinhasDoTipo(o.registro);
        return 1;
    }
    return 0;
}

} // namespace sefgen
