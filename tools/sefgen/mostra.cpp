// `sefgen mostra`: a SEF file for a person, one field per row.
#include "check.hpp"

#include "format/dates.hpp"
#include "format/encoding.hpp"
#include "lines.hpp"
#include "records/catalogo.hpp"
#include "session/leitura.hpp"

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace sefgen {

namespace {

using namespace qv::literals;

bool contains(std::string_view text, std::initializer_list<std::string_view> words) {
    for (const std::string_view w : words)
        if (text.find(w) != std::string_view::npos) return true;
    return false;
}

// The implied decimals of a numeric field, recognised by its label (the declarations give kinds
// and widths, not decimals): 3 for quantities, 2 for amounts, rates and percentages; -1 for a code,
// a number or an identifier, shown as written.
int casasDecimais(std::string_view rotulo) {
    if (contains(rotulo, {"Código", "Número", "CNPJ", "CPF", "Período", "Qualificação", "Faixa", "Índice",
                          "Telefone", "Fax", "CEP", "Caixa Postal", "Ano ", "Mês"}))
        return -1;
    if (contains(rotulo, {"Quantidade"})) return 3;
    if (contains(rotulo, {"Valor",      "Base de Cálcul", "ICMS",    "IPI",         "Alíquota", "Saldo",
                          "Débito",     "Crédito",        "Despesa", "Isent",       "Deduções", "Obrigações",
                          "Outr",       "Estorno",        "Total",   "Venda",       "Renda",    "Contábil",
                          "Frete",      "Entradas",       "Saídas",  "Importaç",    "Imposto",  "Incentiv",
                          "Percentual", "Receita",        "Energia", "Comunicações"}))
        return 2;
    return -1;
}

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
    if (!qv::IsSEFDate(aaaammdd)) return "(data inválida)";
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

bool escolhida(const qv::RegistroDeclarado& r, std::string_view registro) {
    if (registro.empty()) return true;
    const qv::Layout& l = *r.layout;
    return registro == l.tipo() || registro == qv::tipoDe(l.entrada) || registro == r.exportacao;
}

void mostraLinha(std::string& out, std::size_t numero, std::string_view texto) {
    const qv::RegistroDeclarado* r = qv::registroDaLinha(texto);
    out += "Linha " + std::to_string(numero) + ": ";
    if (r == nullptr) {
        out +=
            "tipo desconhecido: \"" + utf8(texto.substr(0, 60)) + (texto.size() > 60 ? "…" : "") + "\"\n\n";
        return;
    }
    const qv::Layout& l = *r->layout;
    std::string cabecalho;
    qv::cabecalhoRegistro(cabecalho, l);
    out += utf8(cabecalho) + " (" + std::string(r->exportacao) + ")\n";
    std::size_t largura = 0;
    for (const qv::Campo& c : l.campos)
        largura = std::max(largura, c.rotulo.size());
    largura = std::max<std::size_t>(largura, 20);
    const bool eh90 = l.entrada == qv::Indice::r90;
    const std::size_t esperado = eh90 ? 126 : l.comprimentoLinha();
    if (texto.size() != esperado)
        out += "  (a linha tem " + std::to_string(texto.size()) + " caracteres; a do registro tem " +
               std::to_string(esperado) + ")\n";
    if (l.sequenciado()) linhaCampo(out, "Número da linha:"_cp, largura, texto.substr(2, 9), "");
    std::size_t lugar = l.inicioCampos();
    for (const qv::Campo& c : l.campos) {
        if (lugar >= texto.size() || c.origem == qv::Origem::composta) break;
        const std::string_view valor = texto.substr(lugar, c.largura);
        lugar += c.largura;
        std::string lido;
        const bool digitos =
            !valor.empty() && valor.find_first_not_of("0123456789") == std::string_view::npos;
        if (c.tipo == qv::Tipo::data) {
            lido = dataLida(valor);
        } else if (c.tipo == qv::Tipo::num && c.origem != qv::Origem::vazio && digitos) {
            const int casas = casasDecimais(utf8(c.rotulo));
            if (casas >= 0) lido = valorLido(valor, casas);
        }
        linhaCampo(out, c.tipo == qv::Tipo::constante ? std::string_view("Constante:") : c.rotulo, largura,
                   valor, lido);
    }
    if (eh90 && texto.size() >= 126) {
        for (std::size_t k = 0; k < 9; ++k) {
            const std::string_view t = texto.substr(30 + 10 * k, 10);
            if (t.find_first_not_of(' ') == std::string_view::npos) continue;
            const std::string rotulo = t.substr(0, 2) == "99"
                                           ? "Total geral:"
                                           : "Total do registro " + std::string(t.substr(0, 2)) + ":";
            const std::string_view n = t.substr(2);
            const bool legivel = n.find_first_not_of("0123456789") == std::string_view::npos;
            linhaCampo(out, rotulo, largura, t, legivel ? valorLido(n, 0) : "");
        }
        linhaCampo(out, "Linhas do registro 90:", largura, texto.substr(125, 1), "");
    }
    out += "\n";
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
    while (reader.next(line)) {
        ++numero;
        if (o.linha && numero != *o.linha) continue;
        std::string_view texto = line;
        if (!texto.empty() && texto.back() == '\r') texto.remove_suffix(1);
        const qv::RegistroDeclarado* r = qv::registroDaLinha(texto);
        if (!o.registro.empty() && (r == nullptr || !escolhida(*r, o.registro))) continue;
        out.clear();
        mostraLinha(out, numero, texto);
        std::fwrite(out.data(), 1, out.size(), stdout);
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
    return 0;
}

} // namespace sefgen
