// The session state, the session guard, the order check and the statistics log.
#include "session/session.hpp"

#include "format/text.hpp"
#include "platform/platform.hpp"

#include <ostream>

namespace qv {

// The one session the exports reach through sessaoGlobal(); it starts closed, since SessaoIniciada
// defaults to false.
Sessao sessaoUnica;

void Inicia_SEF(Sessao& s, std::string_view sef, std::string_view erro, std::string_view log) {
    // A second open while a session is open returns at once, so its names, informant and counts
    // stay as they were.
    if (s.SessaoIniciada) return;
    s.SessaoIniciada = true;
    s.CNPJInformante.clear();
    s.IEInformante.clear();
    s.UFInformante.clear();
    s.CNPJInformanteRecebido.clear();
    s.TextoPeriodo.clear();
    s.DataInicial = 0;
    s.DataFinal = 0;
    s.ArquivoErro = erro;
    s.ArquivoSEF = sef;
    s.ArquivoLog = log;
    // Only names that were given are removed here; a name left empty gets its default, and that
    // file is removed, on first use through poePadrao.
    for (const NomeArquivo* name : {&s.ArquivoSEF, &s.ArquivoErro, &s.ArquivoLog})
        if (!name->empty()) removeArquivoAntigo(*name);
    s.ListaErros.clear();
    s.ListaCampos.clear();
    s.ListaObservacoes.clear();
    s.ultimaSemSessao = false;
    s.verificaInscricaoUF = false;
    for (std::size_t i = 0; i < numEstatisticas; ++i)
        s.Estatisticas[i] =
            Estatistica{.tipo = tiposRegistro[i], .gravados = {}, .erros = 0, .observacoes = 0};
    // Cleared together with the counts, because QuebraSequencia reads only this word and would
    // otherwise see types from the previous session.
    s.tiposGravados = 0;
}

void Finaliza_SEF(Sessao& s) {
    if (!s.SessaoIniciada) return;
    // Cleared first, so a repeated call returns early and the log is appended once.
    s.SessaoIniciada = false;
    GravaEstatisticas(s);
    // Runs after the log is written: by then a blank log name has its default, so the log file is
    // synced too.
    TornaDuraveis(s);
    s.ListaErros.destroy();
    s.ListaCampos.destroy();
    s.ListaObservacoes.destroy();
}

namespace {
constexpr TextoFixo mensagemSemSessao = "-0   Função Inicia_SEF não chamada"_cp;
} // namespace

MensagensRegistro mensagensUltimoRegistro(const Sessao& s) {
    // A call that found no open session reports only the guard text, not the lists' older
    // contents.
    if (s.ultimaSemSessao) return {{}, {}, mensagemSemSessao};
    return {s.ListaErros.anteriores(), s.ListaObservacoes.anteriores(), {}};
}

bool semSessao(Sessao& s) {
    s.ultimaSemSessao = true;
    GravaErro(s, mensagemSemSessao);
    // The guard's error is always counted on record 10's entry; the answer is always false, which
    // VerificaInicio passes on.
    s.entrada(Indice::r10).erros += 1;
    return false;
}

std::ostream& operator<<(std::ostream& os, Gravados g) {
    return os << std::int64_t{g};
}

std::string percentual(std::int64_t e, std::int64_t t, std::string_view separador, bool viaQuatroCasas) {
    std::int64_t centesimos = 0; // hundredths of a percent, rounded half away from zero
    if (t > 0) {
        if (viaQuatroCasas) {
            // Ten-thousandths of a percent, rounded; the next line rounds them to hundredths. For
            // e=1, t=3: 2000003/6 = 333333, then 666766/200 = 3333, shown as "33,33" with a comma
            // separator.
            const std::int64_t decimosMilesimos = (2 * e * 1000000 + t) / (2 * t);
            centesimos = (2 * decimosMilesimos + 100) / 200;
        } else {
            centesimos = (2 * e * 10000 + t) / (2 * t);
        }
    }
    std::string out = std::to_string(centesimos / 100);
    out.append(separador);
    const auto frac = centesimos % 100;
    out.push_back(static_cast<char>('0' + frac / 10));
    out.push_back(static_cast<char>('0' + frac % 10));
    return out;
}

void GravaEstatisticas(Sessao& s) {
    defaultName(s.ArquivoLog, padraoLog());
    const std::string separador = platform::regionalDosArquivos().decimalSeparator;
    const std::string hifens(53, '-');
    std::string log;
    auto line = [&log](std::string_view text) {
        log.append(text);
        log.append("\r\n");
    };
    line("Estastísticas dos Registros:"_cp);
    line("");
    line("REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL");
    line(hifens);
    std::int64_t gravados = 0, observacoes = 0, erros = 0;
    for (const Estatistica& e : s.Estatisticas) {
        // Types with no lines, errors or observations get no row, though they still add zero to
        // the totals.
        if (e.gravados <= 0 && e.erros <= 0 && e.observacoes <= 0) continue;
        gravados += e.gravados;
        observacoes += e.observacoes;
        erros += e.erros;
        std::string row = "Registro " + std::to_string(e.tipo);
        for (const std::int64_t n :
             {std::int64_t{e.gravados}, std::int64_t{e.observacoes}, std::int64_t{e.erros}})
            row += "\t" + std::to_string(n);
        // The percentage is the rejected calls' share of all calls of the type, written plus
        // rejected.
        row += "\t" + percentual(e.erros, std::int64_t{e.gravados} + e.erros, separador, false) + "%";
        row += "\t" + std::to_string(std::int64_t{e.gravados} + e.erros);
        line(row);
    }
    line(hifens);
    line("Total\t\t" + std::to_string(gravados) + "\t" + std::to_string(observacoes) + "\t" +
         std::to_string(erros) + "\t" + percentual(erros, gravados + erros, separador, true) + "%\t" +
         std::to_string(gravados + erros));
    acrescentaArquivo(s.ArquivoLog, log);
    // The lists are emptied after the log, because Finaliza_SEF then frees their storage.
    s.ListaErros.clear();
    s.ListaCampos.clear();
    s.ListaObservacoes.clear();
}

} // namespace qv
