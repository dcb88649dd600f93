// The writers of the SEF file and the error report. Every writer opens the file, appends its
// lines and closes it again before returning, so every line is in the file when a record export
// returns; a write that fails part-way leaves the file as it was. Finaliza_SEF puts the files on
// stable storage once, at the end of the session.
#include "format/text.hpp"
#include "platform/platform.hpp"
#include "session/session.hpp"

namespace qv {

std::string_view padraoSEF() {
    return "c:\\SEF.txt";
}
std::string_view padraoErro() {
    return "c:\\Erro_SEF.txt";
}
std::string_view padraoLog() {
    return "c:\\Log_SEF.txt";
}

void removeArquivoAntigo(std::string_view name) {
    if (platform::fileExists(name) && !platform::deleteFile(name))
        platform::aviso(std::string("Erro ao tentar apagar o arquivo ") + std::string(name));
}

void defaultName(std::string& name, std::string_view padrao) {
    if (!isBlank(name)) return;
    name.assign(padrao);
    removeArquivoAntigo(name);
}

bool acrescentaArquivo(const std::string& arquivo, std::string_view bytes) {
    bool incompleto = false;
    if (platform::appendToFile(arquivo, bytes, &incompleto)) return true;
    platform::aviso(std::string("Erro ao tentar escrever no arquivo ") + arquivo);
    if (incompleto)
        platform::aviso(std::string("Erro ao tentar desfazer a gravação incompleta no arquivo "_cp) +
                        arquivo);
    return false;
}

void TornaDuraveis(const Sessao& s) {
    const std::string* feitos[3] = {};
    std::size_t n = 0;
    for (const std::string* name : {&s.ArquivoSEF, &s.ArquivoErro, &s.ArquivoLog}) {
        if (isBlank(*name)) continue; // never defaulted: nothing was written under it
        bool repetido = false;
        for (std::size_t i = 0; i < n; ++i)
            repetido = repetido || *feitos[i] == *name;
        if (repetido) continue;
        feitos[n++] = name;
        if (!platform::syncFile(*name))
            platform::aviso(std::string("Erro ao tentar escrever no arquivo ") + *name);
    }
}

namespace {

constexpr std::string_view fimLinha = "\r\n";

bool append(const std::string& file, std::string_view bytes) {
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

} // namespace

bool GravaRegistro(Sessao& s, std::string_view linha) {
    defaultName(s.ArquivoSEF, padraoSEF());
    defaultName(s.ArquivoErro, padraoErro());
    std::string& buffer = scratch(s);
    buffer.append(linha);
    buffer.append(fimLinha);
    const bool gravada = append(s.ArquivoSEF, buffer);
    if (!s.ListaObservacoes.empty()) {
        buffer.clear();
        appendTrace(buffer, s);
        appendSection(buffer, tituloObservacoes(), s.ListaObservacoes);
        append(s.ArquivoErro, buffer);
    }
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
