// Records 10, 11 and 90: the informant and its period, the informant's address, and the totals
// that close the file.
#include "records/registros.hpp"
#include "session/executa.hpp"

#include <vector>

namespace qv {

namespace {

constexpr Campo campos10[] = QV_TABELA_CAMPOS(10);

void verifica10(RegistroDe<C10>& c) {
    using enum C10;
    c.falhaSe(!IsSEFDate(c[dataInicial]), -1, "Data Inicial Inválida (AAAAMMDD) :: "_cp, dataInicial);
    c.falhaSe(!IsSEFDate(c[dataFinal]), -2, "Data Final Inválida (AAAAMMDD) :: "_cp, dataFinal);
    c.falhaSe(c.valorData(dataFinal) < c.valorData(dataInicial), -3,
              "Data Final deve ser maior que Data Inicial"_cp);
    c.falhaSe(!isFirstDayOfMonth(c.valorData(dataInicial)), -4,
              "Data Inicial deve ser igual ao 1º dia do mês indicado"_cp);
    c.falhaSe(!isLastDayOfMonth(c.valorData(dataFinal)), -5,
              "Data Final deve ser igual ao último dia do mês indicado"_cp);
    c.cnpjOuCpf(cnpjEstabelecimentoInformante, -6, "CGC/MF ou CPF Inválido :: "_cp);
    c.falhaSe(!Verifica_UF(c[uf]), -7, mensagem::ufInvalida, uf);
    c.inscricaoEstadual(inscricaoEstadual, uf, -8, mensagem::inscricaoInvalida);
    c.falhaSe(isBlank(c[nomeContribuinte]), -9,
              "Nome do Contribuinte Inválido :: Preenchimento Obrigatório"_cp);
    c.falhaSe(isBlank(c[municipio]), -10, "Município Inválido :: Preenchimento Obrigatório"_cp);
    // -11 (fax): a fax of zeros is the layout's "no fax", so the fax is never reported.
    c.falhaSe(!Verifica_Convenio(c[convenio]), -12, "Código de Convênio Inválido :: "_cp, convenio);
    c.falhaSe(!Verifica_Operacao(c[codigoIdentificacaoOperacoes]), -13,
              "Código de Natureza da Operação Inválido :: "_cp, codigoIdentificacaoOperacoes);
    c.falhaSe(!Verifica_Finalidade(c[codigoFinalidadeArquivoDigital]), -14,
              "Código da Finalidade do Arquivo Magnético Inválido :: "_cp, codigoFinalidadeArquivoDigital);
    c.falhaSe(!Verifica_Layout(c[codigoIdentificacaoLayout]), -15,
              "Código do Layout do Arquivo Digital Inválido :: "_cp, codigoIdentificacaoLayout);
    c.falhaSe(
        c.sessao().entrada(Indice::r10).gravados > 0, -16,
        "Só deve haver 1(um) Registro10 no arquivo do SEF :: Função Registro10 chamada mais de 1(uma) vez"_cp);
}

// The accepted record 10 stores the informant and the period for the records that follow.
void guardaInformante(RegistroDe<C10>& c) {
    using enum C10;
    Sessao& s = c.sessao();
    s.CNPJInformante.assign(c[cnpjEstabelecimentoInformante]);
    s.CNPJInformanteRecebido.assign(c.recebido(cnpjEstabelecimentoInformante));
    s.IEInformante.assign(c[inscricaoEstadual]);
    s.UFInformante.assign(c[uf]);
    s.DataInicial = c.valorData(dataInicial);
    s.DataFinal = c.valorData(dataFinal);
    s.TextoPeriodo = "de " + textoData(s.DataInicial) + std::string(" até "_cp) + textoData(s.DataFinal);
}

constexpr Campo campos11[] = QV_TABELA_CAMPOS(11);

void verifica11(RegistroDe<C11>& c) {
    using enum C11;
    c.falhaSe(!Verifica_CEP(c[cep]), -1, "CEP Inválido :: "_cp, cep);
    c.falhaSe(isBlank(c[complemento]) && c.inteiro(numero) == 0, -2,
              "Complemento ou Número Inválido  :: Pelo menos 1 dos campos deve ser preenchido"_cp);
    c.presenca10(-3);
    c.falhaSe(
        c.sessao().entrada(Indice::r11).gravados > 0, -4,
        "Só deve haver 1(um) Registro11 no arquivo do SEF :: Função Registro11 chamada mais de 1(uma) vez"_cp);
}

// Record 90's fields are the informant stored by record 10: the session gives them as its
// parameters.
constexpr Campo campos90[] = QV_TABELA_CAMPOS(90);

std::span<const std::string_view> informante(Sessao& s) {
    AreaTrabalho& a = s.area;
    a.copias[0].assign(std::string_view(s.CNPJInformante).substr(0, maxShortText));
    a.copias[1].assign(std::string_view(s.IEInformante).substr(0, maxShortText));
    a.textosSessao = {a.copias[0], a.copias[1]};
    return a.textosSessao;
}

// Record 90's line, from its declaration: the first total, the width of a total and how many fit on
// one line.
constexpr Linha90 declaracao90 = [] {
    Linha90 d{0, 0, 0, 0};
    for (const Campo& c : campos90) {
        if (c.tipo == Tipo::total) {
            if (d.totaisPorLinha++ == 0) d.inicioTotais = 2 + d.comprimento;
            d.larguraTotal = c.largura;
        }
        d.comprimento += c.largura;
    }
    d.comprimento += 2; // the type, "90"
    return d;
}();
// A total is the record type in two digits and its count in the rest.
constexpr std::size_t digitosTotal = declaracao90.larguraTotal - 2;

constexpr TextoFixo mensagemTotal = "Total de Registros Inválido (máximo de 8 dígitos) :: "_cp;

// Record 90 formats the stored informant in place. Its CPF alternative sees the identifier as the
// host gave it to record 10, so an informant that record 10 accepted by its CPF is accepted here.
void verifica90(RegistroDe<C90>& c) {
    using enum C90;
    Sessao& s = c.sessao();
    s.CNPJInformante.assign(c[cnpjInformante]);
    s.IEInformante.assign(c[inscricaoEstadualInformante]);
    c.falhaSe(!Verifica_CNPJ(c[cnpjInformante]) && !Verifica_CPF(s.CNPJInformanteRecebido), -1,
              "CGC/MF ou CPF Inválido :: "_cp, cnpjInformante);
    c.falhaSe(c.inscricaoInvalida(c[inscricaoEstadualInformante], c.sessao().UFInformante), -2,
              mensagem::inscricaoInvalida, inscricaoEstadualInformante);
    c.presenca10(-3);
    c.presenca11(-4);
    c.falhaSe(
        c.sessao().entrada(Indice::r90).gravados > 0, -5,
        "Só deve haver uma chamada para o Registro90 no arquivo do SEF :: Função Registro90 chamada mais de "
        "1(uma) vez"_cp);
    // Every total is written in its digits: a count that needs more would shift the line.
    std::int64_t total = 3;
    for (std::size_t i = static_cast<std::size_t>(Indice::r50); i <= static_cast<std::size_t>(Indice::r88);
         ++i) {
        const Estatistica& e = s.Estatisticas[i];
        if (e.gravados <= 0) continue;
        total += e.gravados;
        c.contagem(-6, mensagemTotal, "Registro " + std::to_string(e.tipo) + ": ", e.gravados, digitosTotal);
    }
    c.contagem(-6, mensagemTotal, "Total: ", total, digitosTotal);
}

void appendCount(std::string& out, std::int64_t n, std::size_t digits) {
    const std::string s = std::to_string(n);
    if (s.size() < digits) out.append(digits - s.size(), '0');
    out.append(s);
}

// The totals of the written lines per record type, as many to a line as the declaration holds, the
// grand total last.
bool compoe90(Sessao& s, const Layout& layout) {
    std::vector<std::string> totais;
    std::int64_t total = 3; // records 10, 11 and 90 always count once
    for (std::size_t i = static_cast<std::size_t>(Indice::r50); i <= static_cast<std::size_t>(Indice::r88);
         ++i) {
        const Estatistica& e = s.Estatisticas[i];
        if (e.gravados <= 0) continue;
        total += e.gravados;
        std::string t = std::to_string(e.tipo);
        appendCount(t, e.gravados, digitosTotal);
        totais.push_back(std::move(t));
    }
    std::string grand = "99";
    appendCount(grand, total, digitosTotal);
    totais.push_back(std::move(grand));

    const std::string inicio =
        std::string(layout.tipo()) + std::string(s.area.campos[0]) + std::string(s.area.campos[1]);
    std::vector<std::string> linhas{inicio};
    std::size_t naLinha = 0;
    for (const std::string& t : totais) {
        if (naLinha++ == declaracao90.totaisPorLinha) {
            linhas.push_back(inicio);
            naLinha = 1;
        }
        linhas.back().append(t);
    }
    for (std::string& l : linhas) {
        l.resize(declaracao90.comprimento - 1, ' ');
        l.append(std::to_string(linhas.size()));
    }
    // Both lines in one append: the file never holds the first without the second.
    std::string juntas = linhas.front();
    for (std::size_t i = 1; i < linhas.size(); ++i)
        juntas.append("\r\n").append(linhas[i]);
    return gravaLinha(s, layout, juntas, static_cast<std::int64_t>(linhas.size()));
}

} // namespace

const Linha90& linha90() {
    return declaracao90;
}

constexpr Layout Registro10{
    .entrada = Indice::r10,
    .larguraRotulo = 41,
    .campos = campos10,
    .verificacoes = comNomes<verifica10>,
    .aoAceitar = aoAceitarCom<guardaInformante>,
};

constexpr Layout Registro11{
    .entrada = Indice::r11,
    .larguraRotulo = 29,
    .campos = campos11,
    .verificacoes = comNomes<verifica11>,
};

constexpr Layout Registro90{
    .entrada = Indice::r90,
    .larguraRotulo = 17,
    .campos = campos90,
    .verificacoes = comNomes<verifica90>,
    .compoe = compoe90,
    .parametrosDaSessao = informante,
};

QV_COMPILA_REGISTRO(Registro10);
QV_COMPILA_REGISTRO(Registro11);
QV_COMPILA_REGISTRO(Registro90);

} // namespace qv
