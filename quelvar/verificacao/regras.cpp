/*
 * Checks the rules that span several records of a SEF file as its lines arrive one at a time
 * through linha, and reports at fim what only the whole file can settle. The constructor finds,
 * once, where each needed field lies in its record's line, and a per-layout table says which
 * records get the period, party, registration and product checks. Records 50 and 70 fill tables of
 * invoices and bills of lading that records 51, 53, 54 and 71 look up. A miss is kept as pending
 * and looked for again at fim, next to the product and item checks, whose findings are sorted by
 * line.
 */
#include "verificacao/regras.hpp"

#include "format/dates.hpp"
#include "format/text.hpp"
#include "records/registros.hpp"
#include "validate/validate.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qv::verificacao {

namespace {

// Where a field lies in its record's line, found through the record's declaration.
struct Lugar {
    std::size_t inicio = 0;
    std::size_t largura = 0;
    std::size_t indice = 0; // its place among the declaration's fields
    std::string_view rotulo;
    std::string_view de(std::string_view linha) const { return linha.substr(inicio, largura); }
};

// Returns the place of the alvo-th numbered field, counting from 1. Its start is the record's
// first field column plus the widths of every field before it, numbered or not. For example, with
// widths 2, 14 and 8, all numbered, field 3 starts at inicioCampos() + 16. It throws logic_error
// when the layout has fewer numbered fields, so a mismatch stops the Estado constructor.
template <class F> Lugar lugar(const Layout& l, F f) {
    const int alvo = static_cast<int>(f);
    std::size_t inicio = l.inicioCampos();
    int n = 0;
    for (std::size_t i = 0; i < l.campos.size(); ++i) {
        const Campo& c = l.campos[i];
        if (c.numerado() && ++n == alvo) return {inicio, c.largura, i, c.rotulo};
        inicio += c.largura;
    }
    throw std::logic_error("a field name that its record does not declare");
}

// A key of fixed room: the fields it joins are copied as the line holds them.
template <std::size_t N> struct Chave {
    std::array<char, N> b{};
    std::uint8_t n = 0;
    // Copies at most the room left (N - n bytes), so text joined past N bytes is dropped. Because
    // n is a uint8_t, N has to stay below 256.
    Chave& operator<<(std::string_view s) {
        const std::size_t k = std::min(s.size(), N - n);
        std::memcpy(b.data() + n, s.data(), k);
        n = static_cast<std::uint8_t>(n + k);
        return *this;
    }
    std::string_view texto() const { return {b.data(), n}; }
    // Compares only the n bytes in use, so the zero-filled rest of the array never takes part.
    friend bool operator==(const Chave& a, const Chave& c) { return a.texto() == c.texto(); }
};
struct HashChave {
    template <std::size_t N> std::size_t operator()(const Chave<N>& c) const {
        return std::hash<std::string_view>{}(c.texto());
    }
};
struct HashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// An invoice: CNPJ, model, series and number.
using ChaveNota = Chave<32>;

// What one record 50 line adds to its invoice: the fields that records 51, 53 and 54 look for
// besides the invoice.
struct Variante {
    Chave<8> cfop;
    Chave<8> data;
    Chave<16> ie;
    Chave<4> uf;
};

struct Nota {
    std::size_t linha = 0; // its first record 50
    char situacao = ' ';
    bool precisaItens = false; // model 01, a document in force (situation N or E)
    // Set by encontra as soon as any record 54 names this invoice, whatever that line's CFOP.
    bool temItens = false;
    Variante primeira;
    // These are the record 50 lines after the first for the same invoice. encontra accepts a match
    // against the first one or any of these.
    std::vector<Variante> outras;
    template <class P> bool algumaVariante(P p) const {
        return p(primeira) || std::any_of(outras.begin(), outras.end(), p);
    }
};

// What a line looked for and has not been found yet: kept once per key, with its first line and
// how many lines looked for it.
struct Pendente {
    // The rule tells fim which lookup to replay: encontra's rule for invoices, or conhecimentos
    // for record 71.
    Regra regra = Regra::nenhuma;
    std::size_t linha = 0;
    // Counts every line that produced the same key. fim reports the extra ones as a count appended
    // to the first line's message.
    std::size_t vezes = 0;
    std::string registro;
    std::string mensagem;
    ChaveNota nota;
    Variante procurada;
};

// A product or service code of the file.
struct Uso {
    std::size_t linha = 0;
    std::size_t vezes = 0;
};
struct Produto {
    std::size_t linha75 = 0;
    std::array<Uso, 4> usos{}; // by the records that need a record 75: 54, 60D, 74, 77
    bool usado = false;        // some record names it (also 56 and the daily summary by product)
};
// Indexes Produto::usos and, in the same order, the tipos and cabecalhos tables in fim.
enum Usuario : std::size_t { uso54, uso60D, uso74, uso77 };

// A finding of the file's end, held until all are known so that they go out in line order.
struct Final {
    std::size_t linha;
    std::string registro;
    Gravidade gravidade;
    Regra regra;
    std::string mensagem;
};

// The order of one record type: the key of its last line.
struct Ordem {
    // linha 0 means no line of this order slot has been seen yet. layout is the one that wrote
    // chave, so its message shows the key with that layout's widths.
    std::size_t linha = 0;
    std::string chave;
    const Layout* layout = nullptr;
};

std::string_view semBrancosFinais(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// An alphanumeric field as a message shows it: without its trailing blanks, "em branco" when blank.
std::string_view mostra(std::string_view s) {
    s = semBrancosFinais(s);
    return s.empty() ? std::string_view("em branco") : s;
}

bool digitos(std::string_view s) {
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    // An empty field does not count as digits.
    return !s.empty();
}

// The model of a bill of lading as a number: record 71 holds it as text ("8 ", " 8", "08").
std::optional<int> modeloNumero(std::string_view s) {
    // Accepts one or two digits after trimming, so the result is 0 to 99. For example, "8 ", " 8"
    // and "08" all give 8, while "A1" or a blank field give nullopt.
    s = trim(s);
    if (s.empty() || s.size() > 2 || !digitos(s)) return std::nullopt;
    int n = 0;
    for (const char c : s)
        n = n * 10 + (c - '0');
    return n;
}

// A party of a document: its identifier, registration and state, and the CFOP of the operation
// when the record has one.
struct Parte {
    Lugar cnpj, ie, uf;
    std::optional<Lugar> cfop;
};

// What the rules read of one record besides its own rules.
struct PorRegistro {
    std::optional<Lugar> dataPeriodo; // checked against record 10's period
    // Tells periodo how to grade a date outside the period. The constructor sets a warning only
    // for record 55.
    Gravidade gravidadePeriodo = Gravidade::rejeicao;
    std::optional<Lugar> dataOrdem; // the type's lines come in ascending order of this date
    std::optional<Parte> parte;
    std::vector<std::pair<Lugar, Lugar>> inscricoes; // (registration, state)
    std::optional<Lugar> produtoUsado;               // a code that counts as a use of its record 75
};

} // namespace

// Everything the rules keep between lines: the field places found once by the constructor, and the
// tables that linha fills line by line and fim reads again.
struct RegrasEntreRegistros::Estado {
    Opcoes opcoes;
    Emite emite;

    struct {
        Lugar cnpj, ie, data, uf, modelo, serie, numero, cfop, situacao;
    } r50;
    struct {
        Lugar cnpj, ie, data, uf, serie, numero, cfop;
    } r51;
    struct {
        Lugar cnpj, ie, data, uf, modelo, serie, numero, cfop;
    } r53;
    struct {
        Lugar cnpj, modelo, serie, numero, cfop, item, codigo, valorProduto;
        std::array<Lugar, 6> outrosValores;
    } r54;
    struct {
        Lugar data, serie;
    } r60m, r60a, r60d;
    Lugar codigo60d, codigo74, codigo75, codigo77;
    struct {
        Lugar data, modelo, serie, subserie, numero;
    } r70, r71;
    struct {
        Lugar dataInicial, dataFinal, uf;
    } r10;
    std::unordered_map<const Layout*, PorRegistro> porRegistro;

    // Record 10, the first of the file.
    bool tem10 = false;
    std::string inicio, final, uf10; // the period when both dates are valid; the informant's state

    // Invoices by CNPJ, model, series and number, joined as the record 50 line holds them.
    std::unordered_map<ChaveNota, Nota, HashChave> notas;
    std::unordered_set<Chave<32>, HashChave> conhecimentos;
    // The line of the first record 53 for each key of invoice, CFOP, date, registration and state.
    // It is used to report repeats.
    std::unordered_map<Chave<64>, std::size_t, HashChave> chaves53;
    std::unordered_map<std::string, Produto, HashTexto, std::equal_to<>> produtos;
    // Kept in key order, and each key only once. fim still sorts its findings by line.
    std::map<std::string, Pendente> pendentes;
    std::array<Ordem, numEstatisticas> ordens{};
    std::string chave; // reused for the order keys
    std::string mensagem;

    Estado(const Opcoes& o, Emite e);

    // Builds one finding. When a field is given, it also carries the field's label, its value as
    // the line holds it, and a 1-based column (inicio 0 gives column 1).
    void constata(const LinhaLida& l, Gravidade g, Regra r, std::string_view m,
                  const Lugar* campo = nullptr) {
        Constatacao c;
        c.linha = l.numero;
        c.registro = l.registro;
        c.gravidade = g;
        c.regra = r;
        c.mensagem = m;
        if (campo != nullptr) {
            c.rotulo = campo->rotulo;
            c.valor = campo->de(l.texto);
            c.coluna = campo->inicio + 1;
        }
        emite(c);
    }

    // Resets the one shared message to "Registro " and the record type. Callers append to the
    // returned reference before passing it on to constata or pendente, so a second call discards
    // the first message.
    std::string& inicia(const LinhaLida& l) {
        mensagem.assign("Registro ");
        mensagem.append(l.layout->tipo());
        return mensagem;
    }

    // The order of a type: a line whose key is below the last line's key of its type is reported,
    // both keys shown by mostra(layout, key).
    template <class Mostra>
    void ordem(const LinhaLida& l, Indice i, Regra r, std::string_view chaveAtual, std::string_view deQue,
               Mostra mostra);
    void periodo(const LinhaLida& l, const PorRegistro& p);
    void parte(const LinhaLida& l, const Parte& p);
    void registro10(const LinhaLida& l);
    void registro50(const LinhaLida& l);
    void registro51(const LinhaLida& l);
    void registro53(const LinhaLida& l);
    void registro54(const LinhaLida& l);
    void registro60(const LinhaLida& l);
    void registro71(const LinhaLida& l);
    Produto& produto(std::string_view codigo);
    void usaProduto(const LinhaLida& l, std::string_view codigo, Usuario u);
    // compoe(m) writes the message of a line whose invoice is not found.
    template <class Compoe>
    void procura(const LinhaLida& l, Regra r, const ChaveNota& nota, const Variante& v, Compoe compoe);
    void pendente(const LinhaLida& l, Regra r, std::string k, const ChaveNota& nota, const Variante& v);
    bool encontra(Regra r, const ChaveNota& nota, const Variante& v);
    std::vector<Final> fim();
};

RegrasEntreRegistros::Estado::Estado(const Opcoes& o, Emite e)
    : opcoes(o)
    , emite(std::move(e)) {
    // Each lugar call throws if its layout does not declare the field. A rule that names a field
    // its record lacks therefore fails here, before any line is read.
    r10 = {lugar(Registro10, C10::dataInicial), lugar(Registro10, C10::dataFinal),
           lugar(Registro10, C10::uf)};
    {
        using enum C50;
        const Layout& l = Registro50;
        r50 = {lugar(l, cnpjRemetente),
               lugar(l, inscricaoEstadual),
               lugar(l, dataEmissaoRecebimento),
               lugar(l, uf),
               lugar(l, modelo),
               lugar(l, serie),
               lugar(l, numero),
               lugar(l, cfop),
               lugar(l, situacaoNotaFiscal)};
    }
    {
        using enum C51;
        const Layout& l = Registro51;
        r51 = {lugar(l, cnpjRemetente),
               lugar(l, inscricaoEstadual),
               lugar(l, dataEmissaoRecebimento),
               lugar(l, uf),
               lugar(l, serie),
               lugar(l, numero),
               lugar(l, cfop)};
    }
    {
        using enum C53;
        const Layout& l = Registro53;
        r53 = {lugar(l, cnpjContribuinte),
               lugar(l, inscricaoEstadual),
               lugar(l, dataEmissaoRecebimento),
               lugar(l, uf),
               lugar(l, modelo),
               lugar(l, serie),
               lugar(l, numero),
               lugar(l, cfop)};
    }
    {
        using enum C54;
        const Layout& l = Registro54;
        r54.cnpj = lugar(l, cnpjRemetente);
        r54.modelo = lugar(l, modelo);
        r54.serie = lugar(l, serie);
        r54.numero = lugar(l, numero);
        r54.cfop = lugar(l, cfop);
        r54.item = lugar(l, numeroItem);
        r54.codigo = lugar(l, codigoProdutoServico);
        r54.valorProduto = lugar(l, valorProduto);
        // registro54 reads the invoice as one substring running from CNPJ to number. This check
        // keeps that substring equal to the four fields joined in order, which is the text
        // registro50 puts in its ChaveNota.
        if (r54.modelo.inicio != r54.cnpj.inicio + r54.cnpj.largura ||
            r54.serie.inicio != r54.modelo.inicio + r54.modelo.largura ||
            r54.numero.inicio != r54.serie.inicio + r54.serie.largura)
            throw std::logic_error("record 54's invoice is no longer one piece of its line");
        r54.outrosValores = {lugar(l, quantidade),      lugar(l, valorDesconto),
                             lugar(l, baseCalculoIcms), lugar(l, baseCalculoIcmsSituacaoTributaria),
                             lugar(l, valorIpi),        lugar(l, aliquotaIcms)};
    }
    r60m = {lugar(Registro60M, C60M::dataEmissao), lugar(Registro60M, C60M::numeroSerieFabricacao)};
    r60a = {lugar(Registro60A, C60A::dataEmissao), lugar(Registro60A, C60A::numeroSerieFabricacao)};
    r60d = {lugar(Registro60D, C60D::dataEmissao), lugar(Registro60D, C60D::numeroSerieFabricacao)};
    codigo60d = lugar(Registro60D, C60D::codigoProduto);
    codigo74 = lugar(Registro74, C74::codigoProduto);
    codigo75 = lugar(Registro75, C75::codigoProdutoServico);
    codigo77 = lugar(Registro77, C77::codigoServico);
    r70 = {lugar(Registro70, C70::dataEmissaoUtilizacao), lugar(Registro70, C70::modelo),
           lugar(Registro70, C70::serie), lugar(Registro70, C70::subserie), lugar(Registro70, C70::numero)};
    r71 = {lugar(Registro71, C71::dataEmissaoConhecimento), lugar(Registro71, C71::modeloConhecimento),
           lugar(Registro71, C71::serie), lugar(Registro71, C71::subserie),
           lugar(Registro71, C71::numeroConhecimento)};

    // The documents whose date falls inside record 10's period, whatever their situation (the date
    // of a tax guide only as a warning); the types kept in ascending date order.
    const auto periodo = [&](const Layout& l, Lugar data, bool ordena, Gravidade g = Gravidade::rejeicao) {
        PorRegistro& p = porRegistro[&l];
        p.dataPeriodo = data;
        p.gravidadePeriodo = g;
        if (ordena) p.dataOrdem = data;
    };
    periodo(Registro50, r50.data, true);
    periodo(Registro51, r51.data, true);
    periodo(Registro53, r53.data, true);
    periodo(Registro55, lugar(Registro55, C55::dataGnre), true, Gravidade::aviso);
    periodo(Registro60M, r60m.data, false);
    periodo(Registro60A, r60a.data, false);
    periodo(Registro60D, r60d.data, false);
    periodo(Registro61, lugar(Registro61, C61::dataEmissao), true);
    periodo(Registro70, r70.data, true);
    periodo(Registro71, r71.data, true);
    periodo(Registro76, lugar(Registro76, C76::dataEmissaoRecebimento), false);

    // The party of each document, with the CFOP where the record has one.
    porRegistro[&Registro50].parte = Parte{r50.cnpj, r50.ie, r50.uf, r50.cfop};
    porRegistro[&Registro51].parte = Parte{r51.cnpj, r51.ie, r51.uf, r51.cfop};
    porRegistro[&Registro53].parte = Parte{r53.cnpj, r53.ie, r53.uf, r53.cfop};
    porRegistro[&Registro54].parte =
        Parte{r54.cnpj, lugar(Registro54, C54::inscricaoEstadual), lugar(Registro54, C54::uf), r54.cfop};
    porRegistro[&Registro70].parte =
        Parte{lugar(Registro70, C70::cnpjEmitente), lugar(Registro70, C70::inscricaoEstadual),
              lugar(Registro70, C70::uf), lugar(Registro70, C70::cfop)};
    porRegistro[&Registro74].parte =
        Parte{lugar(Registro74, C74::cnpjPossuidor), lugar(Registro74, C74::inscricaoEstadualPossuidor),
              lugar(Registro74, C74::ufPossuidor), std::nullopt};
    porRegistro[&Registro76].parte =
        Parte{lugar(Registro76, C76::cnpjTomador), lugar(Registro76, C76::inscricaoEstadual),
              lugar(Registro76, C76::ufRemetente), lugar(Registro76, C76::cfop)};
    porRegistro[&Registro77].parte =
        Parte{lugar(Registro77, C77::cnpjTomador), lugar(Registro77, C77::inscricaoEstadual),
              lugar(Registro77, C77::uf), lugar(Registro77, C77::cfop)};

    // Every state registration with the state it belongs to.
    const auto inscricao = [&](const Layout& l, Lugar ie, Lugar uf) {
        porRegistro[&l].inscricoes.emplace_back(ie, uf);
    };
    inscricao(Registro10, lugar(Registro10, C10::inscricaoEstadual), r10.uf);
    for (const Layout* l : {&Registro50, &Registro51, &Registro53, &Registro54, &Registro70, &Registro74,
                            &Registro76, &Registro77}) {
        // Dereferences the party set just above. Every layout in this list must therefore have
        // one.
        const Parte& p = *porRegistro[l].parte;
        inscricao(*l, p.ie, p.uf);
    }
    inscricao(Registro55, lugar(Registro55, C55::inscricaoEstadualSubstituto),
              lugar(Registro55, C55::ufFavorecida));
    inscricao(Registro71, lugar(Registro71, C71::inscricaoEstadualTomador),
              lugar(Registro71, C71::ufTomador));
    inscricao(Registro71, lugar(Registro71, C71::inscricaoEstadualRemetenteDestinatario),
              lugar(Registro71, C71::ufRemetenteDestinatario));

    // Codes that use a record 75 without needing one.
    porRegistro[&Registro56].produtoUsado = lugar(Registro56, C56::codigoProduto);
    porRegistro[&Registro88_S61_D00].produtoUsado =
        lugar(Registro88_S61_D00, C88_S61_D00::codigoProdutoServico);
}

template <class Mostra>
void RegrasEntreRegistros::Estado::ordem(const LinhaLida& l, Indice i, Regra r, std::string_view chaveAtual,
                                         std::string_view deQue, Mostra mostra) {
    // There is one slot per Indice, so layouts sharing an entrada, such as 60M, 60A and 60D, share
    // one order. Keys compare as plain strings. The key of every line replaces the last one, even
    // when it is out of order, so each later line is compared with the line just before it.
    Ordem& o = ordens[static_cast<std::size_t>(i)];
    if (o.linha != 0 && chaveAtual < o.chave) {
        std::string& m = inicia(l);
        m += " fora da ordem ";
        m += deQue;
        m += ": ";
        m += mostra(*l.layout, chaveAtual);
        m += " depois de ";
        m += mostra(*o.layout, std::string_view(o.chave));
        m += " (linha ";
        m += std::to_string(o.linha);
        m += ")";
        constata(l, Gravidade::aviso, r, m);
    }
    o.linha = l.numero;
    o.chave.assign(chaveAtual);
    o.layout = l.layout;
}

void RegrasEntreRegistros::Estado::periodo(const LinhaLida& l, const PorRegistro& p) {
    // Only called for layouts whose dataPeriodo is set. Order is checked for valid dates only, so
    // an invalid date neither reports nor becomes the last key of its type.
    const Lugar& d = *p.dataPeriodo;
    const std::string_view data = d.de(l.texto);
    if (p.dataOrdem && IsSEFDate(data))
        ordem(l, l.layout->entrada, Regra::ordemData, data, "de data",
              [](const Layout&, std::string_view k) { return std::string(k); });
    // Returns without a finding in three cases: no usable period from record 10 (missing, invalid
    // or reversed), a date field already reported by the record's own checks (its bit in
    // camposReportados), or a date that is not valid.
    if (inicio.empty() || (l.camposReportados >> d.indice & 1) != 0 || !IsSEFDate(data)) return;
    // Dates compare as strings against the stored bounds, inclusive at both ends.
    if (data >= inicio && data <= final) return;
    std::string& m = inicia(l);
    m += " com data fora do período do Registro 10: "_cp;
    m += data;
    m += " (período de "_cp;
    m += inicio;
    m += " a ";
    m += final;
    m += ")";
    constata(l, p.gravidadePeriodo, Regra::periodoData, m, &d);
}

void RegrasEntreRegistros::Estado::parte(const LinhaLida& l, const Parte& p) {
    const std::string_view uf = p.uf.de(l.texto);
    // The checks for a foreign party run whether or not the record has a CFOP. Each wrong field is
    // reported as its own warning.
    if (uf == "EX") {
        // A foreign party: no CNPJ, no registration but "ISENTO", a CFOP of foreign trade.
        const std::string_view cnpj = p.cnpj.de(l.texto);
        if (!soZeros(cnpj)) {
            std::string& m = inicia(l);
            m += " de participante estrangeiro (UF EX) com CNPJ "_cp;
            m += cnpj;
            m += ": deve ser zeros";
            constata(l, Gravidade::aviso, Regra::ufCfop, m, &p.cnpj);
        }
        const std::string_view ie = p.ie.de(l.texto);
        if (trim(ie) != "ISENTO") {
            std::string& m = inicia(l);
            m += " de participante estrangeiro (UF EX) com Inscrição Estadual "_cp;
            m += mostra(ie);
            m += ": deve ser ISENTO";
            constata(l, Gravidade::aviso, Regra::ufCfop, m, &p.ie);
        }
    }
    if (!p.cfop) return;
    const std::string_view cfop = p.cfop->de(l.texto);
    // A CFOP or a state the record's checks reject is theirs to report.
    if (!Verifica_CFOP(cfop) || !Verifica_UF(uf) || (uf != "EX" && uf10.empty())) return;
    const char primeiro = cfop[0];
    std::string_view esperado;
    // The first digit of the CFOP must match where the party is. EX expects 3 or 7, the
    // informant's state expects 1 or 5, and any other state expects 2 or 6. For example, with
    // record 10 in SP, a party in RJ and CFOP 5102, the first digit is 5 but "2 ou 6" is expected,
    // so a warning follows.
    if (uf == "EX")
        esperado = primeiro == '3' || primeiro == '7' ? "" : "3 ou 7";
    else if (uf == uf10)
        esperado = primeiro == '1' || primeiro == '5' ? "" : "1 ou 5";
    else
        esperado = primeiro == '2' || primeiro == '6' ? "" : "2 ou 6";
    if (esperado.empty()) return;
    std::string& m = inicia(l);
    m += " com CFOP ";
    m += cfop;
    if (uf == "EX") {
        m += " para participante estrangeiro (UF EX)";
    } else if (uf == uf10) {
        m += " para a UF ";
        m += uf;
        m += ", a mesma do Registro 10";
    } else {
        m += " para a UF ";
        m += uf;
        m += ", diferente da do Registro 10 (";
        m += uf10;
        m += ")";
    }
    m += ": o CFOP deve começar por "_cp;
    m += esperado;
    constata(l, Gravidade::aviso, Regra::ufCfop, m, &*p.cfop);
}

void RegrasEntreRegistros::Estado::registro10(const LinhaLida& l) {
    if (tem10) return; // the first record 10 stands as the informant
    tem10 = true;
    uf10.assign(r10.uf.de(l.texto));
    const std::string_view ini = r10.dataInicial.de(l.texto);
    const std::string_view fin = r10.dataFinal.de(l.texto);
    if (!IsSEFDate(ini) || !IsSEFDate(fin) || fin < ini) return; // the record's own checks say so
    inicio.assign(ini);
    final.assign(fin);
    // Only the first six characters of the two dates are compared. When they differ, the period is
    // rejected as not one month, and the finding points at the final date.
    if (ini.substr(0, 6) == fin.substr(0, 6)) return;
    std::string& m = inicia(l);
    m += " com período que não é um mês: de "_cp;
    m += ini;
    m += " a ";
    m += fin;
    m += " (do primeiro ao último dia de um mesmo mês)"_cp;
    constata(l, Gravidade::rejeicao, Regra::periodoMes, m, &r10.dataFinal);
}

void RegrasEntreRegistros::Estado::registro50(const LinhaLida& l) {
    const std::string_view t = l.texto;
    ChaveNota chaveNota;
    // The key joins the fields exactly as the line holds them, blanks included. A record that
    // looks the invoice up must join the same texts in the same order to match.
    chaveNota << r50.cnpj.de(t) << r50.modelo.de(t) << r50.serie.de(t) << r50.numero.de(t);
    Variante v;
    v.cfop << r50.cfop.de(t);
    v.data << r50.data.de(t);
    v.ie << r50.ie.de(t);
    v.uf << r50.uf.de(t);
    const char situacao = r50.situacao.de(t)[0];
    // The first record 50 of an invoice fixes its line, its situation and whether it needs items.
    // Later ones only add a variant and are compared with that first situation.
    const auto [it, nova] = notas.try_emplace(chaveNota);
    Nota& n = it->second;
    if (nova) {
        n.linha = l.numero;
        n.situacao = situacao;
        n.precisaItens = r50.modelo.de(t) == "01" && (situacao == 'N' || situacao == 'E');
        n.primeira = v;
        return;
    }
    n.outras.push_back(v);
    if (situacao != n.situacao) {
        std::string& m = inicia(l);
        m += " com situação "_cp;
        m += situacao;
        m += " diferente da situação "_cp;
        m += n.situacao;
        m += " do registro 50 da mesma nota fiscal na linha ";
        m += std::to_string(n.linha);
        m += " (CNPJ ";
        m += r50.cnpj.de(t);
        m += ", modelo ";
        m += r50.modelo.de(t);
        m += ", série "_cp;
        m += mostra(r50.serie.de(t));
        m += ", número "_cp;
        m += r50.numero.de(t);
        m += ")";
        constata(l, Gravidade::aviso, Regra::situacao50, m, &r50.situacao);
    }
}

// Matches get stricter by rule. A record 54 needs only a variant with its CFOP. A record 51 needs
// CFOP and date. Any other (record 53) needs CFOP, date, registration and state. For record 54,
// temItens is set as soon as the invoice exists, before the CFOP is checked.
bool RegrasEntreRegistros::Estado::encontra(Regra r, const ChaveNota& chaveNota, const Variante& v) {
    const auto it = notas.find(chaveNota);
    if (it == notas.end()) return false;
    Nota& n = it->second;
    switch (r) {
    case Regra::nota54:
        n.temItens = true;
        return n.algumaVariante([&](const Variante& w) { return w.cfop == v.cfop; });
    case Regra::nota51:
        return n.algumaVariante([&](const Variante& w) { return w.cfop == v.cfop && w.data == v.data; });
    default:
        return n.algumaVariante([&](const Variante& w) {
            return w.cfop == v.cfop && w.data == v.data && w.ie == v.ie && w.uf == v.uf;
        });
    }
}

// A line that names an invoice: found now, or kept to be looked for again at the end (a record 50
// that comes later in a file out of order still counts).
template <class Compoe>
void RegrasEntreRegistros::Estado::procura(const LinhaLida& l, Regra r, const ChaveNota& chaveNota,
                                           const Variante& v, Compoe compoe) {
    if (encontra(r, chaveNota, v)) return;
    // The pending key starts with the rule as one char, so the same invoice looked for by
    // different records stays apart. CFOP, date and registration end with '|'. The fields a record
    // leaves unfilled, such as ie and uf for 51 and 54, stay empty.
    std::string k(1, static_cast<char>(r));
    k.append(chaveNota.texto());
    for (const auto* c : {&v.cfop, &v.data})
        k.append(c->texto()).push_back('|');
    k.append(v.ie.texto()).push_back('|');
    k.append(v.uf.texto());
    // compoe has to write into the shared message before pendente runs, because pendente copies
    // mensagem as it stands.
    compoe(inicia(l));
    pendente(l, r, std::move(k), chaveNota, v);
}

// Keeps a line whose key was not found, once per key; the message is the one just composed.
void RegrasEntreRegistros::Estado::pendente(const LinhaLida& l, Regra r, std::string k,
                                            const ChaveNota& chaveNota, const Variante& v) {
    // A repeated key only raises vezes. The first line's number, header and message are the ones
    // fim reports.
    auto [it, nova] = pendentes.try_emplace(std::move(k));
    Pendente& p = it->second;
    ++p.vezes;
    if (!nova) return;
    p.regra = r;
    p.linha = l.numero;
    p.registro.assign(l.registro);
    p.nota = chaveNota;
    p.procurada = v;
    p.mensagem = mensagem;
}

void RegrasEntreRegistros::Estado::registro51(const LinhaLida& l) {
    const std::string_view t = l.texto;
    ChaveNota chaveNota;
    // Record 51 carries no model, so it looks for a model 01 invoice. The literal "01" stands
    // where record 50's model text would be.
    chaveNota << r51.cnpj.de(t) << "01" << r51.serie.de(t) << r51.numero.de(t);
    Variante v;
    v.cfop << r51.cfop.de(t);
    v.data << r51.data.de(t);
    procura(l, Regra::nota51, chaveNota, v, [&](std::string& m) {
        m += " sem registro 50 correspondente (CNPJ ";
        m += r51.cnpj.de(t);
        m += ", modelo 01, série "_cp;
        m += mostra(r51.serie.de(t));
        m += ", número "_cp;
        m += r51.numero.de(t);
        m += ", data ";
        m += r51.data.de(t);
        m += ", CFOP ";
        m += r51.cfop.de(t);
        m += ")";
    });
}

void RegrasEntreRegistros::Estado::registro53(const LinhaLida& l) {
    const std::string_view t = l.texto;
    ChaveNota chaveNota;
    chaveNota << r53.cnpj.de(t) << r53.modelo.de(t) << r53.serie.de(t) << r53.numero.de(t);
    Variante v;
    v.cfop << r53.cfop.de(t);
    v.data << r53.data.de(t);
    v.ie << r53.ie.de(t);
    v.uf << r53.uf.de(t);
    const auto chaveMostrada = [&](std::string& m) {
        m += "(CNPJ ";
        m += r53.cnpj.de(t);
        m += ", Inscrição Estadual "_cp;
        m += mostra(r53.ie.de(t));
        m += ", data ";
        m += r53.data.de(t);
        m += ", UF ";
        m += r53.uf.de(t);
        m += ", modelo ";
        m += r53.modelo.de(t);
        m += ", série "_cp;
        m += mostra(r53.serie.de(t));
        m += ", número "_cp;
        m += r53.numero.de(t);
        m += ", CFOP ";
        m += r53.cfop.de(t);
        m += ")";
    };
    procura(l, Regra::nota53, chaveNota, v, [&](std::string& m) {
        m += " sem registro 50 correspondente ";
        chaveMostrada(m);
    });

    // Repetition is a separate check, made whether or not a record 50 was found. The same invoice,
    // CFOP, date, registration and state a second time is rejected at once, pointing back to the
    // first line.
    Chave<64> k;
    k << chaveNota.texto() << v.cfop.texto() << v.data.texto() << v.ie.texto() << v.uf.texto();
    const auto [it, novo] = chaves53.try_emplace(k, l.numero);
    if (novo) return;
    std::string& m = inicia(l);
    m += " repetido para a mesma nota fiscal e CFOP ";
    chaveMostrada(m);
    m += ": já na linha "_cp;
    m += std::to_string(it->second);
    constata(l, Gravidade::rejeicao, Regra::repetido53, m);
}

void RegrasEntreRegistros::Estado::registro54(const LinhaLida& l) {
    const std::string_view t = l.texto;
    const std::string_view item = r54.item.de(t);
    // CNPJ, model, series and number follow each other in the line: the invoice is one piece of it.
    const std::string_view nota =
        t.substr(r54.cnpj.inicio, r54.numero.inicio + r54.numero.largura - r54.cnpj.inicio);
    // The order key is the invoice followed by the item, compared as text. For example, item "002"
    // coming after item "010" of the same invoice is reported.
    chave.assign(nota).append(item);
    ordem(l, Indice::r54, Regra::ordem54, chave, "de CNPJ, modelo, série, número e item"_cp,
          [&](const Layout&, std::string_view chaveLida) {
              // Splits a stored key back into fields using the widths, in the order it was built.
              // The keys come only from record 54 lines, so the widths fit.
              std::size_t at = 0;
              const auto parte = [&](const Lugar& lu) {
                  const std::string_view s = chaveLida.substr(at, lu.largura);
                  at += lu.largura;
                  return s;
              };
              std::string m = "(CNPJ ";
              m += parte(r54.cnpj);
              m += ", modelo ";
              m += parte(r54.modelo);
              m += ", série "_cp;
              m += mostra(parte(r54.serie));
              m += ", número "_cp;
              m += parte(r54.numero);
              m += ", item ";
              m += parte(r54.item);
              m += ")";
              return m;
          });

    ChaveNota chaveNota;
    chaveNota << nota;
    Variante v;
    v.cfop << r54.cfop.de(t);
    procura(l, Regra::nota54, chaveNota, v, [&](std::string& m) {
        m += " sem registro 50 correspondente (CNPJ ";
        m += r54.cnpj.de(t);
        m += ", modelo ";
        m += r54.modelo.de(t);
        m += ", série "_cp;
        m += mostra(r54.serie.de(t));
        m += ", número "_cp;
        m += r54.numero.de(t);
        m += ", CFOP ";
        m += r54.cfop.de(t);
        m += ")";
    });

    // Items 991 to 999 (freight, insurance, other charges): no product, only the product's value.
    const std::string_view codigo = r54.codigo.de(t);
    // The item is compared as text. For digit strings of equal width this agrees with numbers, so
    // "991" to "999" pass and "990" does not.
    if (digitos(item) && item > "990") {
        const auto especial = [&](const Lugar& campo) {
            std::string& e = inicia(l);
            e += " de item ";
            e += item;
            e += " (frete, seguro ou outras despesas) com o campo \"";
            e += campo.rotulo;
            e += "\" preenchido: ";
            e += semBrancosFinais(campo.de(t));
            e += " (só se informa o Valor do Produto)"_cp;
            constata(l, Gravidade::aviso, Regra::itemEspecial54, e, &campo);
        };
        if (!isBlank(codigo)) especial(r54.codigo);
        for (const Lugar& valor : r54.outrosValores)
            if (!soZeros(valor.de(t))) especial(valor);
        // Such an item's code needs no record 75. When it is filled, it still counts as a use, so
        // its record 75 is not reported as unused.
        if (!isBlank(codigo)) produto(codigo).usado = true;
        return;
    }
    usaProduto(l, codigo, uso54);
}

Produto& RegrasEntreRegistros::Estado::produto(std::string_view codigo) {
    // Codes are kept without trailing blanks, so "A1  " in one record and "A1" in another are the
    // same product. Only a code not seen before builds a std::string.
    codigo = semBrancosFinais(codigo);
    auto it = produtos.find(codigo);
    if (it == produtos.end()) it = produtos.try_emplace(std::string(codigo)).first;
    return it->second;
}

void RegrasEntreRegistros::Estado::usaProduto(const LinhaLida& l, std::string_view codigo, Usuario u) {
    Produto& p = produto(codigo);
    p.usado = true;
    Uso& uso = p.usos[u];
    // Counts every use but keeps the line of the first one. A missing record 75 is reported on
    // that line.
    if (uso.vezes++ == 0) uso.linha = l.numero;
}

void RegrasEntreRegistros::Estado::registro60(const LinhaLida& l) {
    const std::string_view t = l.texto;
    const auto lugares = [&](const Layout& layout) {
        // Any layout other than 60M or 60A gets the places of 60D.
        return &layout == &Registro60M ? r60m : &layout == &Registro60A ? r60a : r60d;
    };
    const auto& lu = lugares(*l.layout);
    // The master line (60M) before the analytic lines (60A, 60D) of its day and register.
    chave.assign(lu.data.de(t)).append(lu.serie.de(t)).push_back(l.layout == &Registro60M ? '0' : '1');
    ordem(l, Indice::r60, Regra::ordem60, chave,
          "de data e equipamento, com o 60M antes dos seus 60A e 60D"_cp,
          [&](const Layout& layout, std::string_view chaveLida) {
              const auto& deste = lugares(layout);
              std::string m(layout.tipo());
              m += " de ";
              m += chaveLida.substr(0, deste.data.largura);
              m += ", equipamento ";
              m += semBrancosFinais(chaveLida.substr(deste.data.largura, deste.serie.largura));
              return m;
          });
    // Of the three types, only 60D names a product, so only it is counted as a use.
    if (l.layout == &Registro60D) usaProduto(l, codigo60d.de(t), uso60D);
}

void RegrasEntreRegistros::Estado::registro71(const LinhaLida& l) {
    const std::string_view t = l.texto;
    const std::optional<int> modelo = modeloNumero(r71.modelo.de(t));
    Chave<32> k;
    // The model is written back as two digits (8 becomes "08") so it can meet record 70's field as
    // that line holds it. A non-numeric model becomes "00", but the lookup below is then skipped.
    const char m2[2] = {static_cast<char>('0' + modelo.value_or(0) / 10),
                        static_cast<char>('0' + modelo.value_or(0) % 10)};
    k << r71.data.de(t) << std::string_view(m2, 2) << r71.serie.de(t) << r71.subserie.de(t)
      << r71.numero.de(t);
    if (modelo && conhecimentos.contains(k)) return;
    std::string& m = inicia(l);
    m += " sem registro 70 correspondente (data ";
    m += r71.data.de(t);
    m += ", modelo ";
    m += mostra(r71.modelo.de(t));
    m += ", série "_cp;
    m += mostra(r71.serie.de(t));
    m += ", subsérie "_cp;
    m += mostra(r71.subserie.de(t));
    m += ", número "_cp;
    m += r71.numero.de(t);
    m += ")";
    // Looked for again at the end: a record 70 that comes later in a file out of order still counts.
    // A model that is no number matches no record 70.
    Variante v;
    if (!modelo) v.uf << "??";
    std::string kp(1, static_cast<char>(Regra::conhecimento71));
    kp.append(k.texto()).append(v.uf.texto());
    ChaveNota chaveConhecimento;
    chaveConhecimento << k.texto();
    pendente(l, Regra::conhecimento71, std::move(kp), chaveConhecimento, v);
}

std::vector<Final> RegrasEntreRegistros::Estado::fim() {
    std::vector<Final> finais;
    const auto vezes = [](std::string& m, std::size_t n, std::string_view tipo) {
        if (n <= 1) return;
        m += "; mais ";
        m += std::to_string(n - 1);
        m += " linha(s) do registro ";
        m += tipo;
        m += " com a mesma chave";
    };
    // Each pending entry is looked up again against the complete tables. Record 71 is checked in
    // conhecimentos unless it carries the mark; the others go through encontra with their own
    // rule. This loop has to come before the invoice loop, because encontra sets temItens for
    // records 54 that came before their record 50.
    for (auto& [k, p] : pendentes) {
        const bool achou = p.regra == Regra::conhecimento71
                               ? p.procurada.uf.n == 0 && conhecimentos.contains(p.nota)
                               : encontra(p.regra, p.nota, p.procurada);
        if (achou) continue;
        // substr(9) skips the first nine characters of the header, turning a header such as
        // "REGISTRO 51" into "51" for the count.
        vezes(p.mensagem, p.vezes, p.registro.substr(9));
        finais.push_back({p.linha, p.registro, Gravidade::rejeicao, p.regra, std::move(p.mensagem)});
    }
    // A model 01 invoice in force that no record 54 ever named gets a warning on its first record
    // 50. The key is split back using record 50's widths.
    for (const auto& [chaveNota, n] : notas) {
        if (!n.precisaItens || n.temItens) continue;
        const std::string_view k = chaveNota.texto();
        std::string m = "Registro 50 de modelo 01 sem registro 54 com os seus itens (CNPJ ";
        std::size_t at = 0;
        const auto parte = [&](const Lugar& l) {
            const std::string_view s = k.substr(at, l.largura);
            at += l.largura;
            return s;
        };
        m += parte(r50.cnpj);
        m += ", modelo ";
        m += parte(r50.modelo);
        m += ", série "_cp;
        m += mostra(parte(r50.serie));
        m += ", número "_cp;
        m += parte(r50.numero);
        m += ")";
        finais.push_back({n.linha, "REGISTRO 50", Gravidade::aviso, Regra::itens50, std::move(m)});
    }
    for (const auto& [codigo, p] : produtos) {
        // A code with no record 75 reports each kind of use it had, on the first line of that
        // kind: record 77's as a warning, the others as rejections. A code that has a record 75
        // but was never used reports on that record 75.
        if (p.linha75 == 0) {
            static constexpr std::string_view tipos[] = {"54", "60D", "74", "77"};
            static constexpr std::string_view cabecalhos[] = {"REGISTRO 54", "REGISTRO 60D", "REGISTRO 74",
                                                              "REGISTRO 77"};
            for (std::size_t u = 0; u < p.usos.size(); ++u) {
                if (p.usos[u].vezes == 0) continue;
                std::string m = "Registro ";
                m += tipos[u];
                m += " sem registro 75 correspondente (";
                m += u == uso77 ? "código do serviço "_cp : "código do produto "_cp;
                m += codigo;
                m += ")";
                vezes(m, p.usos[u].vezes, tipos[u]);
                finais.push_back({p.usos[u].linha, std::string(cabecalhos[u]),
                                  u == uso77 ? Gravidade::aviso : Gravidade::rejeicao,
                                  u == uso77 ? Regra::servico75 : Regra::produto75, std::move(m)});
            }
        } else if (!p.usado) {
            std::string m;
            m += "Registro 75 sem uso: nenhum registro do arquivo usa o código "_cp;
            m += codigo;
            m += " (está sobrando Registro 75)"_cp;
            finais.push_back({p.linha75, "REGISTRO 75", Gravidade::aviso, Regra::sobra75, std::move(m)});
        }
    }
    // Sorts by line, then by message. Findings go out in line order, and ties come in a fixed
    // order whatever the iteration order of the hash tables.
    std::stable_sort(finais.begin(), finais.end(), [](const Final& a, const Final& b) {
        return a.linha != b.linha ? a.linha < b.linha : a.mensagem < b.mensagem;
    });
    return finais;
}

RegrasEntreRegistros::RegrasEntreRegistros(const Opcoes& opcoes, Emite emite)
    : e_(std::make_unique<Estado>(opcoes, std::move(emite))) {}

RegrasEntreRegistros::~RegrasEntreRegistros() = default;

// Each line first goes to its record's own handler, chosen by entrada, and then through the
// per-layout checks in porRegistro. A layout that is in neither passes through with no effect.
void RegrasEntreRegistros::linha(const LinhaLida& l) {
    Estado& e = *e_;
    const Layout* layout = l.layout;
    const std::string_view t = l.texto;
    switch (layout->entrada) {
    case Indice::r10:
        e.registro10(l);
        break;
    case Indice::r50:
        e.registro50(l);
        break;
    case Indice::r51:
        e.registro51(l);
        break;
    case Indice::r53:
        e.registro53(l);
        break;
    case Indice::r54:
        e.registro54(l);
        break;
    case Indice::r60:
        e.registro60(l);
        break;
    case Indice::r70: {
        Chave<32> k;
        k << e.r70.data.de(t) << e.r70.modelo.de(t) << e.r70.serie.de(t) << e.r70.subserie.de(t)
          << e.r70.numero.de(t);
        // Record 70 only fills conhecimentos. Its key joins the fields as the line holds them,
        // which is the form registro71 rebuilds.
        e.conhecimentos.insert(k);
        break;
    }
    case Indice::r71:
        e.registro71(l);
        break;
    case Indice::r74:
        e.usaProduto(l, e.codigo74.de(t), uso74);
        break;
    case Indice::r75: {
        const Lugar& codigo = e.codigo75;
        // Records 75 must come in code order. Only the first line of a code fills linha75, so a
        // repeated code keeps its first line.
        e.ordem(l, Indice::r75, Regra::ordem75, codigo.de(t), "de código do produto"_cp,
                [](const Layout&, std::string_view chave) { return std::string(semBrancosFinais(chave)); });
        Produto& p = e.produto(codigo.de(t));
        if (p.linha75 == 0) p.linha75 = l.numero;
        break;
    }
    case Indice::r77:
        e.usaProduto(l, e.codigo77.de(t), uso77);
        break;
    default:
        break;
    }

    const auto it = e.porRegistro.find(layout);
    if (it == e.porRegistro.end()) return;
    const PorRegistro& p = it->second;
    if (p.dataPeriodo) e.periodo(l, p);
    if (p.parte) e.parte(l, *p.parte);
    if (p.produtoUsado) {
        const std::string_view codigo = p.produtoUsado->de(t);
        // A blank code is not counted as a use.
        if (!isBlank(codigo)) e.produto(codigo).usado = true;
    }
    // The state registrations against their states: the validator of the 27 states decides.
    if (e.opcoes.inscricaoValida != nullptr) {
        for (const auto& [ie, uf] : p.inscricoes) {
            const std::string_view inscricao = ie.de(t);
            // Blank registrations are skipped, and so are those whose field the record's own
            // checks already reported, so a field gets only one finding.
            if (isBlank(inscricao) || (l.camposReportados >> ie.indice & 1) != 0) continue;
            if (e.opcoes.inscricaoValida(inscricao, uf.de(t))) continue;
            std::string& m = e.inicia(l);
            m += " com Inscrição Estadual inválida para a UF "_cp;
            m += uf.de(t);
            m += ": ";
            m += semBrancosFinais(inscricao);
            e.constata(l, Gravidade::rejeicao, Regra::inscricaoEstadual, m, &ie);
        }
    }
}

// Runs once, after the last line. It emits the findings that need the whole file, already sorted
// by line, through the same emite as the per-line ones.
void RegrasEntreRegistros::fim() {
    for (const Final& f : e_->fim()) {
        Constatacao c;
        c.linha = f.linha;
        c.registro = f.registro;
        c.gravidade = f.gravidade;
        c.regra = f.regra;
        c.mensagem = f.mensagem;
        e_->emite(c);
    }
}

} // namespace qv::verificacao
