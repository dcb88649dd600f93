// The behaviour of the demonstration window, without any window toolkit: what each button and the
// menu item call in the library, with which texts, and which message box and status line they
// show. The Qt window (Linux) and the native window (Windows) are two views of this one core: a
// view builds its controls from the tables of Samples.h, hands every click to the core, and shows
// what the core asks it to show.
//
// Every text that passes through the core is Windows-1252, as the library reads and writes it:
// the captions, hints, sample values and messages, the edits' texts and the status line. A view
// converts them for display.
#pragma once

#include "Samples.h"
#include "exports/host.hpp"
#include "quelvar.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace demo {

// One length byte and up to 255 Windows-1252 characters, as the library reads its text parameters.
using ShortText = qvhost::ShortText;

// The functions of the library that the window calls. Quelvar (Binding.h) calls the library bound
// by name; a test records the calls instead.
class Exports {
  public:
    virtual ~Exports() = default;
    virtual void iniciaSEF(const ShortText& sef, const ShortText& erro, const ShortText& log) const = 0;
    virtual void finalizaSEF() const = 0;
    virtual int32_t infoVersao() const = 0;
    virtual void defineAviso(QvAviso handler) const = 0;
    // Calls a record export with its fields, as many as it takes.
    virtual int32_t registro(std::string_view name, std::span<const ShortText> fields) const = 0;
    // Calls a validator with its arguments and answers its result byte.
    virtual uint8_t valida(std::string_view name, std::span<const ShortText> arguments) const = 0;
    // The messages of the last record call, one per line, as Mensagens_Registro gives them; nothing
    // when the library has no such function (it is optional: older libraries lack it).
    virtual std::optional<std::string> mensagensRegistro() const = 0;
};

enum class BoxKind {
    Plain,  // a plain box with an OK button and the program's title: the results of the records
    Titled, // a box with an OK button and a title of its own: the validators' answers
    Notice, // the library's own box: an output file it could not write
    Error,  // an error that escaped a button, or why the program cannot start
};

// The message boxes: every result the user is shown goes through this one interface, so that a
// test can record what the user would see instead of waiting for a click. Title and text are
// Windows-1252.
class Boxes {
  public:
    virtual ~Boxes() = default;
    // Returns once the user has seen the box.
    virtual void show(BoxKind kind, std::string_view title, std::string_view text) = 0;
};

// The title of the plain boxes and of the error boxes: the program's name.
inline constexpr const char* programTitle = "Demo_Quelvar";
// The title of the library's own box.
inline constexpr const char* libraryTitle = "Quelvar";

// The three file-name edits of the "SEF" tab.
enum class Arquivo { SEF, Erro, Log };

// What the core needs of a window: the edits' current texts and a place for the status line.
class View {
  public:
    virtual ~View() = default;
    // The current text of an edit, in Windows-1252 (a character it lacks becomes "?").
    virtual std::string arquivo(Arquivo which) const = 0;
    // Shows the status line: Windows-1252, its lines separated by "\n".
    virtual void mostraStatus(std::string_view texto) = 0;
};

class Core {
  public:
    // Installs the core's notice box in the library for as long as the core exists: the library's
    // box then goes to these boxes.
    Core(const Exports& exports, Boxes& boxes, View& view);
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // The actions of the buttons and of the menu item.
    void registro(const RecordButton& button);
    void valida(const ValidationButton& button);
    void versao();
    void sequencia01();

    // Reports a record function's result in a plain message box.
    void trataSEFInt(int32_t resultado);

    // Runs a click as the window framework does: an error that escapes it is shown in an error box
    // and the window goes on.
    void clique(const std::function<void()>& action);

    // The status line as it is now (empty before the first call).
    const std::string& status() const { return status_; }

  private:
    int32_t chamaRegistro(const RecordButton& button);
    void plain(std::string_view text);
    void chamada(std::string_view name, std::span<const ShortText> arguments,
                 std::optional<int64_t> resultado, std::string_view mensagens = {});

    const Exports& exports_;
    Boxes& boxes_;
    View& view_;
    std::string status_;
};

// The status line's text of one call: the export's name, its arguments in parentheses (each short
// text as text, in double quotes; a quote inside a text doubled) and " = " with its result, when
// it gives one. Messages given follow on lines of their own, CR LF taken as one line end.
std::string descreveChamada(std::string_view name, std::span<const ShortText> arguments,
                            std::optional<int64_t> resultado, std::string_view mensagens = {});

// Windows-1252 from the UTF-8 of an error's text; a character that Windows-1252 lacks, or a byte
// that is not UTF-8, becomes "?".
std::string cp1252FromUtf8(std::string_view utf8);

} // namespace demo
