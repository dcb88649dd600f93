/*
 * Loads the library at run time and resolves, by name, each export that the window calls; any one
 * missing stops construction with a BindError that lists all of them. Mensagens_Registro is
 * resolved apart and may stay null. Every wrapper finds its Bound entry by name, turns the stored
 * address into the declared function type with memcpy, and calls it with the ShortTexts' data.
 * registro and valida first check the export's kind and argument count from the export list.
 * mensagensRegistro reads the text into a buffer, asking a second time when the first buffer was
 * too short.
 */
#include "Binding.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace demo {

namespace {

// The address that the library gave, as the function it is.
template <class F> F as(void* address) {
    // The memcpy copies exactly the bytes of one pointer, so a function pointer of another size
    // fails to compile rather than being misread.
    static_assert(sizeof(F) == sizeof(void*));
    F f;
    std::memcpy(&f, &address, sizeof f);
    return f;
}

// The first buffer for the messages of a record; a longer text is asked for again in a buffer of
// its size, up to this bound (a text beyond it is shown cut).
constexpr int32_t firstMessageBuffer = 1024;
// 1 << 20 is 1048576 bytes, the terminating zero included.
constexpr int32_t largestMessageBuffer = 1 << 20;

} // namespace

std::unique_ptr<Quelvar> Quelvar::bind(const char* file) {
    std::string why;
    std::unique_ptr<Library> library = Library::open(file, why);
    if (!library) throw BindError(std::string("não foi possível carregar a biblioteca ") + file + ": " + why);
    std::vector<Bound> bound;
    std::vector<std::string> missing;
    for (const Export& e : exportList) {
        // Exports the window never calls are skipped, so a library lacking them still binds.
        if (!usedByWindow(e)) continue;
        if (void* address = library->find(e.name))
            bound.push_back({&e, address});
        else
            missing.emplace_back(e.name);
    }
    // Every missing name is gathered before throwing; with two missing, the message reads "não tem
    // as funções A, B".
    if (!missing.empty()) {
        std::string message = "a biblioteca " + library->path() +
                              (missing.size() == 1 ? " não tem a função " : " não tem as funções ");
        for (std::size_t i = 0; i < missing.size(); ++i)
            message += (i == 0 ? "" : ", ") + missing[i];
        throw BindError(message, std::move(missing));
    }
    // Looked up only after the check above; its absence leaves a null pointer, not an error.
    void* mensagens = library->find(mensagensRegistroName);
    return std::unique_ptr<Quelvar>(
        new Quelvar(std::move(library), std::move(bound),
                    mensagens != nullptr ? as<MensagensRegistro>(mensagens) : nullptr));
}

// A linear search of the bound entries; an export skipped by usedByWindow is never here and
// throws.
const Quelvar::Bound& Quelvar::find(std::string_view name) const {
    for (const Bound& b : bound_)
        if (b.info->name == name) return b;
    throw std::logic_error("a função " + std::string(name) + " não foi ligada");
}

void Quelvar::iniciaSEF(const ShortText& sef, const ShortText& erro, const ShortText& log) const {
    as<decltype(&Inicia_SEF)>(find("Inicia_SEF").address)(sef.data(), erro.data(), log.data());
}

void Quelvar::finalizaSEF() const {
    as<decltype(&Finaliza_SEF)>(find("Finaliza_SEF").address)();
}

int32_t Quelvar::infoVersao() const {
    return as<decltype(&Info_Versao)>(find("Info_Versao").address)();
}

void Quelvar::defineAviso(QvAviso handler) const {
    as<decltype(&Define_Aviso)>(find("Define_Aviso").address)(handler);
}

int32_t Quelvar::registro(std::string_view name, std::span<const ShortText> fields) const {
    const Bound& b = find(name);
    // Checked before the call because callRecord receives only the data pointers and no count.
    if (b.info->kind != ExportKind::RECORD || fields.size() != static_cast<std::size_t>(b.info->arguments))
        throw std::logic_error(std::string(name) + " recebe " + std::to_string(b.info->arguments) +
                               " campos; foram passados " + std::to_string(fields.size()));
    std::vector<const unsigned char*> f;
    for (const ShortText& t : fields)
        f.push_back(t.data());
    return qvhost::callRecord(b.address, f);
}

uint8_t Quelvar::valida(std::string_view name, std::span<const ShortText> arguments) const {
    const Bound& b = find(name);
    const auto wrong = [&] {
        return std::logic_error(std::string(name) + " não pode ser chamada com " +
                                std::to_string(arguments.size()) + " argumento(s) deste programa");
    };
    switch (b.info->kind) {
    case ExportKind::VALIDATOR:
        if (arguments.size() != 1) throw wrong();
        return as<decltype(&Verifica_CNPJ)>(b.address)(arguments[0].data());
    case ExportKind::VALIDATOR_PAIR:
        if (arguments.size() != 2) throw wrong();
        return as<decltype(&Verifica_CEP_UF)>(b.address)(arguments[0].data(), arguments[1].data());
    case ExportKind::VALIDATOR_COUNTED:
        // Both arguments must be empty texts; the call then passes null for each.
        if (arguments.size() != 2 || !arguments[0].cp1252().empty() || !arguments[1].cp1252().empty())
            throw wrong();
        return as<decltype(&Verifica_InscEst)>(b.address)(nullptr, nullptr);
    default:
        throw wrong();
    }
}

std::optional<std::string> Quelvar::mensagensRegistro() const {
    if (mensagens_ == nullptr) return std::nullopt;
    std::vector<char> buffer(static_cast<std::size_t>(firstMessageBuffer), '\0');
    int32_t length = mensagens_(buffer.data(), firstMessageBuffer);
    // Example: an answer of 3000 gives a capacity of min(3000, 1048575) + 1 = 3001; an answer of
    // 2000000 gives 1048576, and the text is cut.
    if (length >= firstMessageBuffer) {
        // Cut to the first buffer: asked for again whole (the snprintf contract), within the bound.
        const int32_t capacity = std::min(length, largestMessageBuffer - 1) + 1;
        buffer.assign(static_cast<std::size_t>(capacity), '\0');
        length = mensagens_(buffer.data(), capacity);
    }
    // Zero or a negative answer gives an empty text, not nothing, since the function exists.
    if (length <= 0) return std::string();
    // The text is what lies before the terminating zero, never beyond the buffer, whatever the
    // length answered.
    const auto end = std::find(buffer.begin(), buffer.end() - 1, '\0');
    return std::string(buffer.begin(), end);
}

} // namespace demo
