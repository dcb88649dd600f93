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

} // extern "C"
