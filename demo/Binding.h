// The functions of the library that the window calls, bound by name when the program starts.
//
// The library is loaded at run time, as a host loads a DLL, and every function that the window
// uses is looked up by its name in the one list of the library's exports. A library that cannot
// be loaded, or lacks one of them, keeps the program from starting. Mensagens_Registro, the
// messages of the last record call, is bound when the library has it: without it the window
// starts all the same and its status line shows only the calls.
#pragma once

#include "Core.h"
#include "Library.h"
#include "exports/host.hpp"
#include "quelvar.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

using qvhost::Export;
using qvhost::ExportKind;
using qvhost::exportList;

// Whether the window calls the export: the session, the version, the notice box, and the record or
// validator of one of its buttons (Samples.cpp).
bool usedByWindow(const Export& e);

// The library's file name, searched for as the system searches for a library the program needs
// (on Linux LD_LIBRARY_PATH, then the program's RUNPATH, then the system's folders; on Windows
// the program's folder first).
#ifdef _WIN32
inline constexpr const char* libraryFile = "Quelvar.dll";
#else
inline constexpr const char* libraryFile = "libquelvar.so";
#endif

// The optional function of the messages of a record call: after any record call, the messages
// of that call as one zero-terminated Windows-1252 text, CR LF between lines, copied into the
// caller's buffer cut to its capacity; the answer is the full length.
inline constexpr const char* mensagensRegistroName = "Mensagens_Registro";
using MensagensRegistro = int32_t(QV_CALL*)(char* destino, int32_t capacidade);

// The library could not be loaded, or lacks functions that the window uses; what() says which.
class BindError : public std::runtime_error {
  public:
    BindError(const std::string& message, std::vector<std::string> missing = {})
        : std::runtime_error(message)
        , missing_(std::move(missing)) {}
    const std::vector<std::string>& missing() const { return missing_; }

  private:
    std::vector<std::string> missing_;
};

class Quelvar : public Exports {
  public:
    // Loads the library and binds every function the window uses. Throws BindError.
    static std::unique_ptr<Quelvar> bind(const char* file = libraryFile);
    Quelvar(const Quelvar&) = delete;
    Quelvar& operator=(const Quelvar&) = delete;

    void iniciaSEF(const ShortText& sef, const ShortText& erro, const ShortText& log) const override;
    void finalizaSEF() const override;
    int32_t infoVersao() const override;
    void defineAviso(QvAviso handler) const override;
    int32_t registro(std::string_view name, std::span<const ShortText> fields) const override;
    // The counted texts of Verifica_InscEst are passed as the empty counted text, the only one
    // this program passes.
    uint8_t valida(std::string_view name, std::span<const ShortText> arguments) const override;
    std::optional<std::string> mensagensRegistro() const override;

    // Whether the library has Mensagens_Registro.
    bool temMensagens() const { return mensagens_ != nullptr; }

  private:
    struct Bound {
        const Export* info;
        void* address;
    };
    Quelvar(std::unique_ptr<Library> library, std::vector<Bound> bound, MensagensRegistro mensagens)
        : library_(std::move(library))
        , bound_(std::move(bound))
        , mensagens_(mensagens) {}
    const Bound& find(std::string_view name) const;

    std::unique_ptr<Library> library_;
    std::vector<Bound> bound_;
    MensagensRegistro mensagens_;
};

} // namespace demo
