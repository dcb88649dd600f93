// The exported C functions. The list of exports decides which exist; each kind of export has one
// shape of shim here, and the few exports of a kind of their own are written out below.
#include "exports/arity.hpp"
#include "exports/boundary.hpp"
#include "format/dates.hpp"
#include "format/fields.hpp"
#include "platform/platform.hpp"
#include "records/descricao.hpp"
#include "records/registros.hpp"
#include "session/session.hpp"
#include "validate/validate.hpp"
#include "verificacao/verificacao.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

using namespace qv::exports;

namespace {

// One thread at a time in the session: every export that reads or changes it (the records, the
// session exports, the message box that the records show) holds this lock for the whole call, so a
// host that calls from several threads gets its records one after another and never a torn state.
// A call that comes back into the library from inside such an export (a message box that calls a
// record) would wait for itself forever; it is refused.
TrancaSessao trancaSessao;

// Runs a record export on its fields (n views); a failure inside the frame rejects the record and
// leaves the session's lists empty for the next one. One function for every record, called with
// its arguments in registers.
[[gnu::noinline]] int32_t record(int32_t (*executa)(qv::Sessao&, std::span<const std::string_view>),
                                 const std::string_view* fields, std::size_t n) noexcept {
    try {
        const GuardaSessao lock(trancaSessao);
        if (lock.refused()) return -1;
        qv::Sessao& s = qv::sessaoGlobal();
        try {
            return executa(s, std::span<const std::string_view>(fields, n));
        } catch (...) {
            guardedVoid([&] { qv::descartaRegistro(s); });
            return -1;
        }
    } catch (...) {
        return -1;
    }
}

// The finding that a callback of Verifica_Arquivo_SEF is handling on this thread, copied (not
// pointed to), so that a callback left by longjmp leaves nothing dangling behind it. Plain bytes:
// a thread's copy needs no destructor (none runs for a library unloaded before its threads end).
struct ConstatacaoAtual {
    bool ativa = false;
    std::int32_t coluna = 0;
    std::int32_t regra = 0;
    std::array<unsigned char, 256> rotulo{}; // short texts
    std::array<unsigned char, 256> valor{};
};
thread_local ConstatacaoAtual constatacaoAtual;

// What the last check of this thread read, for Linhas_Verificadas.
thread_local qv::verificacao::Resumo ultimoResumo;

int32_t limitado(std::size_t n) {
    return static_cast<int32_t>(std::min<std::size_t>(n, INT32_MAX));
}

// The check takes no lock: it has a session of its own and reads nothing that the exports' session
// changes, so it neither waits for a thread that writes records nor keeps it waiting.
int32_t verificaArquivo(const unsigned char* arquivo, QvConstatacao constatacao, void* contexto) noexcept {
    using qv::platform::ArquivoLido;
    ultimoResumo = {};
    const std::string_view nome = shortText(arquivo);
    if (nome.empty()) return QV_ARQUIVO_FALTANDO;
    bool interrompida = false;
    qv::verificacao::Resultado r;
    try {
        std::string mensagem;
        std::string cabecalho;
        const auto receptor = [&](const qv::verificacao::Constatacao& c) {
            if (constatacao == nullptr || interrompida) return;
            cabecalho.assign(c.registro);
            mensagem.assign(c.mensagem);
            const ConstatacaoAtual anterior = constatacaoAtual;
            constatacaoAtual.ativa = true;
            constatacaoAtual.coluna = limitado(c.coluna);
            constatacaoAtual.regra = static_cast<std::int32_t>(c.regra);
            storeShort(constatacaoAtual.rotulo.data(), c.rotulo);
            storeShort(constatacaoAtual.valor.data(), c.valor);
            try {
                constatacao(contexto, limitado(c.linha), cabecalho.c_str(),
                            static_cast<std::int32_t>(c.gravidade), mensagem.c_str());
            } catch (...) {
                interrompida = true; // the host's exception ends the check; it is not passed on
            }
            constatacaoAtual = anterior;
        };
        r = qv::verificacao::verificaArquivo(qv::platform::NomeSistema(nome), receptor);
    } catch (...) {
        constatacaoAtual = {};
        return QV_VERIFICACAO_INTERROMPIDA;
    }
    ultimoResumo = r.resumo;
    switch (r.abertura) {
    case ArquivoLido::Abertura::aberto:
        break;
    case ArquivoLido::Abertura::faltando:
        return QV_ARQUIVO_FALTANDO;
    case ArquivoLido::Abertura::pasta:
        return QV_ARQUIVO_PASTA;
    case ArquivoLido::Abertura::erro:
        return QV_ARQUIVO_ERRO_LEITURA;
    }
    if (interrompida) return QV_VERIFICACAO_INTERROMPIDA;
    if (r.erroLeitura) return QV_ARQUIVO_ERRO_LEITURA;
    return limitado(r.resumo.constatacoes);
}

} // namespace

extern "C" {

#define QV_EXPORT_VALIDATOR(name, n)                                                                         \
    QV_API uint8_t QV_CALL name(const unsigned char* v) {                                                    \
        return guarded<uint8_t>(0, [&] { return static_cast<uint8_t>(qv::name(shortText(v)) ? 1 : 0); });    \
    }
#define QV_EXPORT_DATE_TEST(name, n) QV_EXPORT_VALIDATOR(name, n)
#define QV_EXPORT_VALIDATOR_PAIR(name, n)                                                                    \
    QV_API uint8_t QV_CALL name(const unsigned char* a, const unsigned char* b) {                            \
        return guarded<uint8_t>(                                                                             \
            0, [&] { return static_cast<uint8_t>(qv::name(shortText(a), shortText(b)) ? 1 : 0); });          \
    }
#define QV_EXPORT_RECORD(name, n)                                                                            \
    QV_API int32_t QV_CALL name(QV_PARAMS_##n) {                                                             \
        std::array<std::string_view, n> fields;                                                              \
        QV_VIEWS_##n(fields);                                                                                \
        return record(&qv::executa<qv::name>, fields.data(), fields.size());                                 \
    }

#include "exports/exports.def"

QV_API void QV_CALL Inicia_SEF(const unsigned char* arquivoSEF, const unsigned char* arquivoErro,
                               const unsigned char* arquivoLog) {
    guardedVoid([&] {
        const GuardaSessao lock(trancaSessao);
        if (lock.refused()) return;
        qv::Inicia_SEF(qv::sessaoGlobal(), shortText(arquivoSEF), shortText(arquivoErro),
                       shortText(arquivoLog));
    });
}

QV_API void QV_CALL Finaliza_SEF(void) {
    guardedVoid([] {
        const GuardaSessao lock(trancaSessao);
        if (lock.refused()) return;
        qv::Finaliza_SEF(qv::sessaoGlobal());
    });
}

QV_API int32_t QV_CALL Info_Versao(void) {
    return qv::versao;
}

QV_API void QV_CALL Define_Aviso(QvAviso handler) {
    guardedVoid([&] {
        // The box in use cannot be replaced from inside itself.
        const GuardaSessao lock(trancaSessao);
        if (lock.refused()) return;
        if (handler == nullptr) {
            qv::platform::defineAviso({});
            return;
        }
        qv::platform::defineAviso([handler](std::string_view text) {
            const std::string zeroTerminated(text);
            handler(zeroTerminated.c_str());
        });
    });
}

QV_API void QV_CALL RemoveInvalid(unsigned char* resultado, const unsigned char* permitidos,
                                  const unsigned char* texto) {
    if (resultado == nullptr) return;
    guardedVoid([&] {
        resultado[0] = 0;
        const CountedText allowed(permitidos);
        const CountedText text(texto);
        storeShort(resultado, qv::RemoveInvalid(allowed.view(), text.view()));
    });
}

QV_API void QV_CALL AlfaStuff(unsigned char* resultado, const unsigned char* texto, int32_t largura) {
    if (resultado == nullptr) return;
    guardedVoid([&] {
        resultado[0] = 0;
        storeShort(resultado, qv::AlfaStuff(shortText(texto), widthOf(largura)));
    });
}

QV_API void QV_CALL NumStuff(unsigned char* resultado, const unsigned char* texto, int32_t largura) {
    if (resultado == nullptr) return;
    guardedVoid([&] {
        resultado[0] = 0;
        storeShort(resultado, qv::NumStuff(shortText(texto), widthOf(largura)));
    });
}

QV_API void QV_CALL FormatoAlfa2(unsigned char* texto, int32_t capacidade, int32_t largura) {
    if (texto == nullptr) return;
    guardedVoid([&] {
        const std::size_t capacity = capacityOf(capacidade);
        std::string t = inPlaceText(texto, capacity);
        texto[0] = 0;
        qv::FormatoAlfa2(t, widthOf(largura), capacity);
        storeShort(texto, t, capacity);
    });
}

QV_API void QV_CALL FormatoNum2(unsigned char* texto, int32_t capacidade, int32_t largura) {
    if (texto == nullptr) return;
    guardedVoid([&] {
        const std::size_t capacity = capacityOf(capacidade);
        std::string t = inPlaceText(texto, capacity);
        texto[0] = 0;
        qv::FormatoNum2(t, widthOf(largura), capacity);
        storeShort(texto, t, capacity);
    });
}

QV_API double QV_CALL SEFDateToDateTime(const unsigned char* data) {
    return guarded<double>(0.0, [&] { return qv::SEFDateToDateTime(shortText(data)); });
}

QV_API void QV_CALL ddmmaaaaToSEFDate(unsigned char* data, int32_t capacidade) {
    if (data == nullptr) return;
    guardedVoid([&] {
        const std::size_t capacity = capacityOf(capacidade);
        std::string t = inPlaceText(data, capacity);
        qv::ddmmaaaaToSEFDate(t, capacity);
        storeShort(data, t, capacity);
    });
}

QV_API void QV_CALL Define_Verificacao_InscEst(int32_t ativa) {
    guardedVoid([&] {
        const GuardaSessao lock(trancaSessao);
        if (lock.refused()) return;
        qv::sessaoGlobal().verificaInscricaoUF = ativa != 0;
    });
}

QV_API int32_t QV_CALL Descreve_Registro(const unsigned char* registro, unsigned char* cabecalho,
                                         int32_t* comprimentoLinha, int32_t* camposLinha) {
    return guarded<int32_t>(-1, [&] {
        if (cabecalho != nullptr) cabecalho[0] = 0;
        storeInt(comprimentoLinha, 0);
        storeInt(camposLinha, 0);
        const auto d = qv::descreveRegistro(shortText(registro));
        if (!d) return -1;
        if (cabecalho != nullptr) {
            std::string h;
            qv::cabecalhoRegistro(h, *d->registro->layout);
            storeShort(cabecalho, h);
        }
        storeInt(comprimentoLinha, d->comprimento);
        storeInt(camposLinha, d->campos);
        return static_cast<int32_t>(d->parametros);
    });
}

QV_API int32_t QV_CALL Descreve_Campo(const unsigned char* registro, int32_t indice, unsigned char* nome,
                                      unsigned char* rotulo, int32_t* tipo, int32_t* largura,
                                      int32_t* decimais, int32_t* posicao) {
    return guarded<int32_t>(-1, [&] {
        if (nome != nullptr) nome[0] = 0;
        if (rotulo != nullptr) rotulo[0] = 0;
        for (int32_t* p : {tipo, largura, decimais, posicao})
            storeInt(p, 0);
        const auto d = qv::descreveRegistro(shortText(registro));
        if (!d) return -1;
        const auto c = qv::descreveCampo(*d, indice);
        if (!c) return -1;
        if (nome != nullptr) storeShort(nome, c->nome);
        if (rotulo != nullptr) storeShort(rotulo, c->rotulo);
        storeInt(tipo, static_cast<std::size_t>(c->tipo));
        storeInt(largura, c->largura);
        storeInt(decimais, c->decimais);
        storeInt(posicao, c->posicao);
        return 0;
    });
}

QV_API int32_t QV_CALL Identifica_Linha(const unsigned char* linha, unsigned char* registro) {
    return guarded<int32_t>(-1, [&] {
        if (registro != nullptr) registro[0] = 0;
        const qv::RegistroDeclarado* r = qv::registroDaLinha(shortText(linha));
        if (r == nullptr) return -1;
        if (registro != nullptr) storeShort(registro, r->exportacao);
        return 0;
    });
}

QV_API int32_t QV_CALL Mensagens_Registro(char* destino, int32_t capacidade) {
    return guarded<int32_t>(0, [&] {
        const std::size_t cabe =
            destino != nullptr && capacidade > 0 ? static_cast<std::size_t>(capacidade) - 1 : 0;
        if (destino != nullptr && capacidade > 0) destino[0] = 0;
        const GuardaSessao lock(trancaSessao);
        if (lock.refused()) return 0;
        const qv::MensagensRegistro m = qv::mensagensUltimoRegistro(qv::sessaoGlobal());
        // The lines as the lists hold them, each followed by CR LF, without the last line end.
        std::string_view partes[] = {m.guarda, m.erros, m.observacoes};
        std::size_t total = 0;
        for (const std::string_view p : partes)
            total += p.size();
        if (m.guarda.empty() && total >= 2) {
            std::string_view& ultima = m.observacoes.empty() ? partes[1] : partes[2];
            ultima.remove_suffix(2);
            total -= 2;
        }
        std::size_t posto = 0;
        for (const std::string_view p : partes) {
            const std::size_t n = std::min(p.size(), cabe - posto);
            if (n > 0) std::memcpy(destino + posto, p.data(), n);
            posto += n;
        }
        if (cabe > 0 || (destino != nullptr && capacidade > 0)) destino[posto] = 0;
        return static_cast<int32_t>(std::min<std::size_t>(total, INT32_MAX));
    });
}

QV_API uint8_t QV_CALL Verifica_InscEst(const unsigned char* inscricao, const unsigned char* uf) {
    return guarded<uint8_t>(0, [&] {
        const CountedText ie(inscricao);
        const CountedText estado(uf);
        return static_cast<uint8_t>(qv::Verifica_InscEst(ie.view(), estado.view()) ? 1 : 0);
    });
}

QV_API int32_t QV_CALL Verifica_Arquivo_SEF(const unsigned char* arquivo, QvConstatacao constatacao,
                                            void* contexto) {
    return verificaArquivo(arquivo, constatacao, contexto);
}

QV_API int32_t QV_CALL Campo_Constatacao(unsigned char* rotulo, unsigned char* valor) {
    const ConstatacaoAtual& c = constatacaoAtual;
    const bool comCampo = c.ativa && c.coluna > 0;
    if (rotulo != nullptr) storeShort(rotulo, comCampo ? shortText(c.rotulo.data()) : std::string_view());
    if (valor != nullptr) storeShort(valor, comCampo ? shortText(c.valor.data()) : std::string_view());
    return comCampo ? c.coluna : 0;
}

QV_API int32_t QV_CALL Regra_Constatacao(void) {
    return constatacaoAtual.ativa ? constatacaoAtual.regra : 0;
}

QV_API int32_t QV_CALL Linhas_Verificadas(int32_t tipo) {
    const qv::verificacao::Resumo& r = ultimoResumo;
    if (tipo == 0) return limitado(r.linhas);
    if (tipo == -1) return limitado(r.desconhecidas);
    for (std::size_t i = 0; i < qv::numEstatisticas; ++i)
        if (qv::tiposRegistro[i] == tipo) return limitado(r.porTipo[i]);
    return 0;
}

} // extern "C"
