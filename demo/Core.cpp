#include "Core.h"

#include "format/encoding.hpp"

#include <exception>
#include <string>
#include <vector>

namespace demo {

namespace {

using namespace qv::literals;

// The boxes the library's notice goes to: those of the core that installed the handler.
Boxes* noticeBoxes = nullptr;

// The library's box for an output file it could not write; its text is Windows-1252.
void QV_CALL showNotice(const char* texto) {
    if (noticeBoxes == nullptr || texto == nullptr) return;
    try {
        noticeBoxes->show(BoxKind::Notice, libraryTitle, texto);
    } catch (...) {
        // Nothing may escape into the library; the library goes on as after any box.
    }
}

std::vector<ShortText> shortTexts(std::span<const std::string_view> values) {
    std::vector<ShortText> texts;
    texts.reserve(values.size());
    for (const std::string_view value : values)
        texts.emplace_back(value);
    return texts;
}

} // namespace

std::string cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::optional<char32_t> cp = qv::decodeUtf8(utf8, i);
        if (!cp) {
            ++i;
            out.push_back('?');
            continue;
        }
        out.push_back(static_cast<char>(qv::cp1252FromCodePoint(*cp).value_or('?')));
    }
    return out;
}

std::string descreveChamada(std::string_view name, std::span<const ShortText> arguments,
                            std::optional<int64_t> resultado, std::string_view mensagens) {
    std::string text(name);
    text += '(';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) text += ", ";
        text += '"';
        // A quote inside a text is doubled, so that every argument reads back as it was passed.
        for (const char c : arguments[i].cp1252()) {
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    text += ')';
    if (resultado) text += " = " + std::to_string(*resultado);
    // The messages one per line; the library separates them with CR LF, the status line with "\n".
    std::string linha;
    const auto fechaLinha = [&] {
        if (!linha.empty()) text += '\n' + linha;
        linha.clear();
    };
    for (const char c : mensagens) {
        if (c == '\r' || c == '\n')
            fechaLinha();
        else
            linha += c;
    }
    fechaLinha();
    return text;
}

Core::Core(const Exports& exports, Boxes& boxes, View& view)
    : exports_(exports)
    , boxes_(boxes)
    , view_(view) {
    noticeBoxes = &boxes_;
    exports_.defineAviso(&showNotice);
}

Core::~Core() {
    try {
        exports_.defineAviso(nullptr);
    } catch (...) {
    }
    if (noticeBoxes == &boxes_) noticeBoxes = nullptr;
}

void Core::chamada(std::string_view name, std::span<const ShortText> arguments,
                   std::optional<int64_t> resultado, std::string_view mensagens) {
    status_ = descreveChamada(name, arguments, resultado, mensagens);
    view_.mostraStatus(status_);
}

void Core::plain(std::string_view text) {
    boxes_.show(BoxKind::Plain, programTitle, text);
}

void Core::clique(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        try {
            boxes_.show(BoxKind::Error, programTitle, cp1252FromUtf8(e.what()));
        } catch (...) {
        }
    } catch (...) {
        try {
            boxes_.show(BoxKind::Error, programTitle, "Erro desconhecido");
        } catch (...) {
        }
    }
}

void Core::trataSEFInt(int32_t resultado) {
    if (resultado == -1)
        plain("Erro na chamada do Registro, verifique o erro em " + view_.arquivo(Arquivo::Erro));
    else if (resultado == 0)
        plain("Registro OK, verifique o registro em " + view_.arquivo(Arquivo::SEF));
    else
        plain("Retorno desconhecido");
}

int32_t Core::chamaRegistro(const RecordButton& button) {
    const std::vector<ShortText> texts = shortTexts(button.fields.view());
    const int32_t resultado = exports_.registro(button.exportName, texts);
    // After a rejected record the status line also shows why, when the library can say it.
    std::optional<std::string> mensagens;
    if (resultado == -1) mensagens = exports_.mensagensRegistro();
    chamada(button.exportName, texts, resultado, mensagens.value_or(""));
    return resultado;
}

void Core::registro(const RecordButton& button) {
    switch (button.step) {
    case Step::opensSession: {
        // The session takes the edits' texts as they are now; later changes show in the messages only.
        const ShortText files[] = {ShortText(view_.arquivo(Arquivo::SEF)),
                                   ShortText(view_.arquivo(Arquivo::Erro)),
                                   ShortText(view_.arquivo(Arquivo::Log))};
        exports_.iniciaSEF(files[0], files[1], files[2]);
        chamada("Inicia_SEF", files, std::nullopt);
        trataSEFInt(chamaRegistro(button));
        break;
    }
    case Step::closesSession:
        trataSEFInt(chamaRegistro(button));
        exports_.finalizaSEF();
        chamada("Finaliza_SEF", {}, std::nullopt);
        plain("Verifique o Arquivo de Log em " + view_.arquivo(Arquivo::Log));
        break;
    case Step::guarded:
        try {
            trataSEFInt(chamaRegistro(button));
        } catch (...) {
            plain("erro");
        }
        break;
    case Step::call:
        trataSEFInt(chamaRegistro(button));
        break;
    }
}

void Core::valida(const ValidationButton& button) {
    const std::vector<ShortText> texts = shortTexts(button.arguments.view());
    const uint8_t resultado = exports_.valida(button.exportName, texts);
    chamada(button.exportName, texts, resultado);
    boxes_.show(BoxKind::Titled, button.boxTitle(),
                std::string(button.stem) + std::string(resultado != 0 ? "Válido"_cp : "Inválido"_cp));
}

void Core::versao() {
    const int32_t versao = exports_.infoVersao();
    chamada("Info_Versao", {}, versao);
    plain(std::to_string(versao));
}

void Core::sequencia01() {
    // One step after the other, whatever each result: every step shows its own box first.
    for (const std::string_view name : demo::sequencia01())
        if (const RecordButton* button = findRecordButton(name)) registro(*button);
}

} // namespace demo
