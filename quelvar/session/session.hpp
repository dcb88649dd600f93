// The generation session: the one process-wide state of the library (with the working areas of
// the record frame and the writers and its files' names in the file system's form, so that a
// session stands alone), its statistics table, the session guard, the order check and the
// statistics log.
#pragma once

#include "format/linhas.hpp"
#include "platform/platform.hpp"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct Sessao;

// A written count of the statistics table: read as a number anywhere, changed only through the
// session (Sessao::somaGravados, Sessao::defineGravados), which keeps beside the counts the set of
// record types that have a written line, so that the order check reads one word.
class Gravados {
  public:
    constexpr Gravados() = default;
    constexpr operator std::int64_t() const { return n_; }
    friend std::ostream& operator<<(std::ostream& os, Gravados g);

  private:
    friend struct Sessao;
    std::int64_t n_ = 0;
};

// One entry of the statistics table. The counts are 64 bits wide: no session can make them wrap.
struct Estatistica {
    std::int32_t tipo = 0;        // the layout's two-digit record type
    Gravados gravados;            // lines of this type appended to the SEF file ("OK" in the log)
    std::int64_t erros = 0;       // calls of this type that were rejected
    std::int64_t observacoes = 0; // calls of this type that raised at least one observation
};

// Index of each record type in the statistics table; the index order is the order the layout
// requires in the SEF file.
enum class Indice : std::uint8_t {
    r10,
    r11,
    r50,
    r51,
    r53,
    r54,
    r55,
    r56,
    r60,
    r61,
    r70,
    r71,
    r74,
    r75,
    r76,
    r77,
    r88,
    r90
};
inline constexpr std::size_t numEstatisticas = 18;
inline constexpr std::array<std::int32_t, numEstatisticas> tiposRegistro = {
    10, 11, 50, 51, 53, 54, 55, 56, 60, 61, 70, 71, 74, 75, 76, 77, 88, 90};

// The two digits of each record type, in index order, for the lines and headers of the records.
inline constexpr auto digitosTipos = [] {
    std::array<char, 2 * numEstatisticas> d{};
    for (std::size_t i = 0; i < numEstatisticas; ++i) {
        d[2 * i] = static_cast<char>('0' + tiposRegistro[i] / 10);
        d[2 * i + 1] = static_cast<char>('0' + tiposRegistro[i] % 10);
    }
    return d;
}();

// The record type of an entry as its line starts it: "50", "88".
constexpr std::string_view tipoDe(Indice i) {
    return {digitosTipos.data() + 2 * static_cast<std::size_t>(i), 2};
}

inline constexpr std::size_t maxCampos = 40;
// The longest line the frame composes: the type, record 88's sequence, subtype and detail, and
// every field at the greatest width.
inline constexpr std::size_t maxLinha = 3 + 9 + 4 + maxCampos * 255;

// The working fields of the record being processed, kept from call to call so that the frame
// formats without allocating. The line is composed in place: every formatted field is a view of
// its place in it.
struct Layout;
struct AreaTrabalho {
    std::array<char, maxLinha> linha{};
    std::array<std::string_view, maxCampos> campos{}; // as formatted
    // The record whose places campos, posicao and numerados describe (they depend on the record
    // alone, so a run of calls of one record lays them out once); null when they describe anything
    // else (a line read back). A copy of the area has its line elsewhere: it lays them out anew.
    struct Preparada {
        const Layout* layout = nullptr;
        Preparada() = default;
        Preparada(const Preparada&) {}
        Preparada& operator=(const Preparada&) {
            layout = nullptr;
            return *this;
        }
    } preparada;
    // The parameters of the record, as received (the host's texts, which outlive the call's use of
    // them, or copias): the trace shows each field's text before formatting.
    std::span<const std::string_view> parametros{};
    // The received text of the fields that keep it (the CNPJ-or-CPF rule), by position in the line.
    std::array<std::string_view, maxCampos> antes{};
    std::array<std::uint8_t, maxCampos + 1> posicao{}; // parameter number -> position in the line
    std::size_t numerados = 0;                         // how many fields the checks can name
    // The formatted field of each parameter number (from 1): campos[posicao[n]], kept beside it
    // because the checks read their fields by number.
    std::array<std::string_view, maxCampos + 1> formatados{};
    // The parameters a record takes from the session (record 90: the informant), copied so that
    // they stand while the record writes the formatted texts back.
    std::array<std::string, 2> copias{};
    std::array<std::string_view, 2> textosSessao{};
    // When set, receives one entry per message added to ListaErros: the position in the line of
    // the field the message names, or -1 for a message that names none (a reader of SEF files
    // shows the field beside the message).
    std::vector<int>* camposDasMensagens = nullptr;
};

// The name of an output file as the host gave it (Windows-1252), with what the writers need of
// it worked out once per name: whether it is blank (the writers then put the default in its place)
// and its form for the file system. Every change of the name goes through assignment, so the
// three never fall out of step and a record's line is appended without looking at the name again.
class NomeArquivo {
  public:
    NomeArquivo() = default;
    NomeArquivo& operator=(std::string_view nome);

    const std::string& texto() const { return texto_; }
    operator const std::string&() const { return texto_; }
    bool empty() const { return texto_.empty(); }
    bool branco() const { return branco_; }
    const platform::NomeSistema& sistema() const { return sistema_; }

    friend bool operator==(const NomeArquivo& a, std::string_view b) { return a.texto_ == b; }
    friend std::ostream& operator<<(std::ostream& os, const NomeArquivo& n);

  private:
    std::string texto_;
    platform::NomeSistema sistema_;
    bool branco_ = true;
};

struct Sessao {
    bool SessaoIniciada = false;
    NomeArquivo ArquivoSEF;
    NomeArquivo ArquivoErro;
    NomeArquivo ArquivoLog;
    ListaLinhas ListaCampos;
    ListaLinhas ListaObservacoes;
    ListaLinhas ListaErros;
    std::string CNPJInformante;
    std::string IEInformante;
    std::string UFInformante;
    // The informant's identifier as the host gave it to the accepted record 10, before formatting,
    // so that the trailer can accept an informant that record 10 accepted by its CPF.
    std::string CNPJInformanteRecebido;
    double DataInicial = 0;
    double DataFinal = 0;
    std::string TextoPeriodo;
    std::array<Estatistica, numEstatisticas> Estatisticas{};
    AreaTrabalho area;         // the record frame's working fields
    std::string bufferEscrita; // the writers' block of lines, before it is appended to a file

    // Bit i is set while entry i has a written count other than 0 (kept by the two functions below).
    std::uint32_t tiposGravados = 0;
    // The last record call found no open session (its messages are then the guard block's).
    bool ultimaSemSessao = false;
    // The records' state-registration rule checks each registration by its state's own rule
    // (Verifica_InscEst_UF) instead of the layout's validator, which accepts every registration.
    // Off when a session opens (Define_Verificacao_InscEst turns it on).
    bool verificaInscricaoUF = false;

    Estatistica& entrada(Indice i) { return Estatisticas[static_cast<std::size_t>(i)]; }
    const Estatistica& entrada(Indice i) const { return Estatisticas[static_cast<std::size_t>(i)]; }

    // The only ways to change a written count.
    void somaGravados(Indice i, std::int64_t n) { defineGravados(i, entrada(i).gravados.n_ + n); }
    void defineGravados(Indice i, std::int64_t n) {
        entrada(i).gravados.n_ = n;
        const std::uint32_t bit = std::uint32_t{1} << static_cast<unsigned>(i);
        tiposGravados = n != 0 ? tiposGravados | bit : tiposGravados & ~bit;
    }
};
static_assert(numEstatisticas < 32, "the set of written types is one 32-bit word");

// The session that the exports use: a global of the library, built as the library is loaded (at
// compile time where the compiler can), so that reaching it costs no test of a first use.
extern Sessao sessaoUnica;
inline Sessao& sessaoGlobal() {
    return sessaoUnica;
}

// Opens the session: stores the three names, removes old output files, resets the statistics.
// Ignored while a session is open.
void Inicia_SEF(Sessao& s, std::string_view sef, std::string_view erro, std::string_view log);

// Closes the session, writes the statistics log and puts the three files on stable storage (once
// per session: the records themselves never wait for the disk). A session that is not open is left alone:
// no log is written, so a second call cannot append the statistics twice.
void Finaliza_SEF(Sessao& s);

inline constexpr std::int32_t versao = 103;

// The session guard: true when a session is open; otherwise writes the guard block, counts an
// error on entry 0 and answers false.
bool semSessao(Sessao& s);
inline bool VerificaInicio(Sessao& s) {
    if (s.SessaoIniciada) [[likely]] {
        s.ultimaSemSessao = false;
        return true;
    }
    return semSessao(s);
}

// The messages of the last record call: its errors and its observations as the lists held them
// (each line followed by CR LF), or, for a call without a session, the guard block's text. Valid
// until the next call that changes the session.
struct MensagensRegistro {
    std::string_view erros;
    std::string_view observacoes;
    std::string_view guarda;
};
MensagensRegistro mensagensUltimoRegistro(const Sessao& s);

// The entries after index k (below numEstatisticas), as bits of Sessao::tiposGravados.
constexpr std::uint32_t tiposDepois(std::size_t k) {
    return ~((std::uint32_t{2} << k) - 1);
}

// The order check: true when a record of a type later than index k (below numEstatisticas) has
// been written.
inline bool QuebraSequencia(const Sessao& s, std::size_t k) {
    return (s.tiposGravados & tiposDepois(k)) != 0;
}

// Records 50 to 88 check the order of the record types; 10, 11 and 90 do not.
constexpr bool verificaOrdemDe(Indice e) {
    return e >= Indice::r50 && e <= Indice::r88;
}

// Writes the statistics log (Finaliza_SEF only).
void GravaEstatisticas(Sessao& s);

// The percentage column of the log: the share of e in t, rounded half away from zero to two
// decimals, with the given decimal separator. With the total held to four decimals first when
// viaQuatroCasas is set (the total line).
std::string percentual(std::int64_t e, std::int64_t t, std::string_view separador, bool viaQuatroCasas);

// The three writers of the SEF file and the error report. GravaRegistro answers whether the line
// reached the SEF file.
bool GravaRegistro(Sessao& s, std::string_view linha);
void GravaErros(Sessao& s);
void GravaErro(Sessao& s, std::string_view texto);

// Appends the bytes to the output file, whole or not at all. A failure is shown in the message box
// ("Erro ao tentar escrever no arquivo " and the name), followed by "Erro ao tentar desfazer a
// gravação incompleta no arquivo " and the name when a part of the bytes could not be taken back
// out of the file. Answers whether the bytes were written.
bool acrescentaArquivo(const NomeArquivo& arquivo, std::string_view bytes);

// Puts the session's output files on stable storage, each once (Finaliza_SEF only); a file that
// cannot be made durable is shown in the message box like a failed write.
void TornaDuraveis(const Sessao& s);

// Replaces a blank name by its default and removes the file at the default path (at most once
// per name, since the default is not blank).
void poePadrao(NomeArquivo& name, std::string_view padrao);
inline void defaultName(NomeArquivo& name, std::string_view padrao) {
    if (name.branco()) [[unlikely]]
        poePadrao(name, padrao);
}

// Removes an old output file of that name. An old file that can be neither removed nor emptied is
// shown in the message box ("Erro ao tentar apagar o arquivo " and the name), since the session
// would otherwise append to what an earlier run left in it.
void removeArquivoAntigo(const NomeArquivo& name);

std::string_view padraoSEF();
std::string_view padraoErro();
std::string_view padraoLog();

} // namespace qv
