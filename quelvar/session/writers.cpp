// The writers of the SEF file and the error report. Every writer opens the file, appends its
// lines and closes it again before returning, so every line is in the file when a record export
// returns; a write that fails part-way leaves the file as it was. Finaliza_SEF puts the files on
// stable storage once, at the end of the session.
#include "format/text.hpp"
#include "platform/platform.hpp"
#include "session/session.hpp"

#include <ostream>

namespace qv {

NomeArquivo& NomeArquivo::operator=(std::string_view nome) {
    texto_.assign(nome);
    sistema_.assign(nome);
    branco_ = isBlank(nome);
    return *this;
}

std::ostream& operator<<(std::ostream& os, const NomeArquivo& n) {
    return os << n.texto();
}

std::string_view padraoSEF() {
    return "c:\\SEF.txt";
}
std::string_view padraoErro() {
    return "c:\\Erro_SEF.txt";
}
std::string_view padraoLog() {
    return "c:\\Log_SEF.txt";
}

void removeArquivoAntigo(const NomeArquivo& name) {
    if (platform::fileExists(name.sistema()) && !platform::deleteFile(name.sistema()))
        platform::aviso(std::string("Erro ao tentar apagar o arquivo ") + name.texto());
}

[[gnu::noinline]] void poePadrao(NomeArquivo& name, std::string_view padrao) {
    if (!name.branco()) return;
    name = padrao;
    removeArquivoAntigo(name);
}

namespace {

[[gnu::cold]] [[gnu::noinline]] bool falhaEscrita(const NomeArquivo& arquivo, bool incompleto) {
    platform::aviso(std::string("Erro ao tentar escrever no arquivo ") + arquivo.texto());
    if (incompleto)
        platform::aviso(std::string("Erro ao tentar desfazer a gravação incompleta no arquivo "_cp) +
                        arquivo.texto());
    return false;
}

} // namespace

bool acrescentaArquivo(const NomeArquivo& arquivo, std::string_view bytes) {
    bool incompleto = false;
    if (platform::appendToFile(arquivo.sistema(), bytes, &incompleto)) [[likely]]
        return true;
    return falhaEscrita(arquivo, incompleto);
}

void TornaDuraveis(const Sessao& s) {
    const NomeArquivo* feitos[3] = {};
    std::size_t n = 0;
    for (const NomeArquivo* name : {&s.ArquivoSEF, &s.ArquivoErro, &s.ArquivoLog}) {
        if (name->branco()) continue; // never defaulted: nothing was written under it
        bool repetido = false;
        for (std::size_t i = 0; i < n; ++i)
            repetido = repetido || feitos[i]->texto() == name->texto();
        if (repetido) continue;
        feitos[n++] = name;
        if (!platform::syncFile(name->sistema()))
            platform::aviso(std::string("Erro ao tentar escrever no arquivo ") + name->texto());
    }
}

namespace {

constexpr std::string_view fimLinha = "\r\n";

bool append(const NomeArquivo& file, std::string_view bytes) {
    return acrescentaArquivo(file, bytes);
}

void appendSection(std::string& block, std::string_view title, const ListaLinhas& lines) {
    block.append(fimLinha);
    block.append(title);
    block.append(fimLinha);
    for (const std::string_view l : lines) {
        block.append("\t  ");
        block.append(l);
        block.append(fimLinha);
    }
}

// The empty line and the trace that open the block of a record in the error report.
void appendTrace(std::string& block, const Sessao& s) {
    block.append(fimLinha);
    block.append(s.ListaCampos.texto());
}

const std::string_view tituloErros = "\tErro(s) do Registro:";

std::string_view tituloObservacoes() {
    return "\tObservação do Registro:"_cp;
}

void emptyLists(Sessao& s) {
    s.ListaErros.clear();
    s.ListaCampos.clear();
    s.ListaObservacoes.clear();
}

std::string& scratch(Sessao& s) {
    s.bufferEscrita.clear();
    return s.bufferEscrita;
}

// The SEF file's name, then the error report's, when blank (GravaRegistro).
[[gnu::cold]] [[gnu::noinline]] void nomesPadrao(Sessao& s) {
    defaultName(s.ArquivoSEF, padraoSEF());
    defaultName(s.ArquivoErro, padraoErro());
}

// A line composed anywhere but in the work area (record 90's pair, a direct caller's): copied
// into the block buffer with its line end, and appended in one write.
[[gnu::noinline]] bool appendCopia(Sessao& s, std::string_view linha) {
    std::string& buffer = scratch(s);
    buffer.append(linha);
    buffer.append(fimLinha);
    return append(s.ArquivoSEF, buffer);
}

// The block of an accepted record with observations: its trace and the observations.
[[gnu::noinline]] void gravaObservacoes(Sessao& s) {
    std::string& buffer = scratch(s);
    appendTrace(buffer, s);
    appendSection(buffer, tituloObservacoes(), s.ListaObservacoes);
    append(s.ArquivoErro, buffer);
}

} // namespace

// A record composes its line in the session's work area, whose bytes after the line are free once
// it is composed: the line end is put there, in place, and the line goes to the SEF file in one
// write.
bool GravaRegistro(Sessao& s, std::string_view linha) {
    if (s.ArquivoSEF.branco() || s.ArquivoErro.branco()) [[unlikely]]
        nomesPadrao(s);
    char* const area = s.area.linha.data();
    bool gravada;
    if (linha.data() == area && linha.size() + fimLinha.size() <= s.area.linha.size()) [[likely]] {
        area[linha.size()] = '\r';
        area[linha.size() + 1] = '\n';
        gravada = append(s.ArquivoSEF, std::string_view(area, linha.size() + fimLinha.size()));
    } else {
        gravada = appendCopia(s, linha);
    }
    if (!s.ListaObservacoes.empty()) [[unlikely]]
        gravaObservacoes(s);
    emptyLists(s);
    return gravada;
}

void GravaErros(Sessao& s) {
    defaultName(s.ArquivoErro, padraoErro());
    if (!s.ListaErros.empty() || !s.ListaObservacoes.empty()) {
        std::string& buffer = scratch(s);
        appendTrace(buffer, s);
        if (!s.ListaErros.empty()) appendSection(buffer, tituloErros, s.ListaErros);
        if (!s.ListaObservacoes.empty()) appendSection(buffer, tituloObservacoes(), s.ListaObservacoes);
        append(s.ArquivoErro, buffer);
    }
    emptyLists(s);
}

void GravaErro(Sessao& s, std::string_view texto) {
    defaultName(s.ArquivoErro, padraoErro());
    if (isBlank(texto)) return;
    std::string& buffer = scratch(s);
    buffer.append(fimLinha);
    buffer.append(tituloErros);
    buffer.append(fimLinha);
    buffer.append("\t  ");
    buffer.append(texto);
    buffer.append(fimLinha);
    append(s.ArquivoErro, buffer);
}

} // namespace qv
