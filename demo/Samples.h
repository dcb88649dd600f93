// The buttons of the window and their sample data: what each button is captioned, which function
// of the library it calls with which arguments, and its hint. The window is built from these
// tables; no button has code of its own beyond what its step says. Every text of the tables is
// Windows-1252.
#pragma once

#include "format/encoding.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace demo {

using namespace qv::literals;

// The vendor, named in the window's caption and on the contact tab.
inline constexpr std::string_view vendor = "Quelvar Sistemas";

// The window's other fixed texts.
inline constexpr std::string_view windowCaption = "Utilizando a Quelvar.dll :: por Quelvar Sistemas";
static_assert(windowCaption.ends_with(vendor), "the caption names the vendor");
inline constexpr std::string_view sefTab = "SEF";
inline constexpr std::string_view functionsTab = "Funções Adicionais"_cp;
inline constexpr std::string_view contactTab = "Contato";
inline constexpr std::array<std::string_view, 3> fileLabels = {
    "Arquivo de SEF:", "Arquivo de Erro:", "Arquivo de Log:"};
inline constexpr std::array<std::string_view, 3> fileDefaults = {"c:\\SEF.txt", "c:\\Erro_SEF.txt",
                                                                 "c:\\Log_SEF.txt"};
inline constexpr std::string_view sairCaption = "Sai&r"; // bold, Alt+R
inline constexpr std::string_view versaoCaption = "Versão da DLL"_cp;
inline constexpr std::string_view versaoHint = "Verifica a Versão da DLL"_cp;
inline constexpr std::string_view versionLabel = "v1.0";
inline constexpr std::string_view sequencia01Caption = "Sequência 01(10, 11, 88, 90)"_cp;

// The contact tab: the lines under the vendor's name, and the web and mail addresses that its two
// labels open with the user's default browser or mail client.
inline constexpr std::array<std::string_view, 4> contactLines = {
    "Quelvar: a geração do arquivo SEF para os contribuintes do ICMS."_cp,
    "Rua das Flores, 100, Sala 2, Boa Vista", "50.050-000  Recife - PE", "Telefone: (81) 3333-4444"};
inline constexpr std::string_view siteLabel = "Página:"_cp;
inline constexpr std::string_view siteText = "quelvar.example";
inline constexpr const char* siteAddress = "https://quelvar.example/";
inline constexpr std::string_view mailLabel = "E-mail:";
inline constexpr std::string_view mailText = "suporte@quelvar.example";
inline constexpr const char* mailAddress = "mailto:suporte@quelvar.example";

// The sample values that the records and validators are given where any value of a kind will do
// (the same as in the batch of sequence 01).
inline constexpr std::string_view telefone = "(81) 3333-4444";
inline constexpr std::string_view numeroCasa = "100";
inline constexpr std::string_view cep = "50.050-000"; // Recife (PE), with dot and hyphen
inline constexpr std::string_view email = "contato@exemplo.com.br";
inline constexpr std::string_view cepBA = "40010000";      // Salvador (BA)
inline constexpr std::string_view cpf = "12345678909";     // check digits 0 and 9
inline constexpr std::string_view cnpj = "11222333000181"; // check digits 8 and 1

// The texts passed to one call, in parameter order; "" is the empty text.
struct Fields {
    std::array<std::string_view, 32> values{};
    std::size_t count = 0;
    constexpr std::span<const std::string_view> view() const { return {values.data(), count}; }
};

template <class... T> constexpr Fields fields(T... values) {
    static_assert(sizeof...(T) <= 32);
    return Fields{{std::string_view(values)...}, sizeof...(T)};
}

// What a record button does besides calling its record export and reporting the result.
enum class Step {
    call,          // only that
    opensSession,  // "Registro 10": Inicia_SEF with the three edits first
    closesSession, // "Registro 90": Finaliza_SEF afterwards, and the pointer to the log
    guarded,       // "Registro 11": the call and its report under an exception guard
};

struct RecordButton {
    std::string_view caption;
    std::string_view exportName;
    Fields fields;
    std::string_view hint; // lines separated by "\n"
    Step step = Step::call;
};

struct ValidationButton {
    std::string_view caption;
    std::string_view exportName;
    Fields arguments;
    std::string_view stem; // the message is the stem followed by "Válido" or "Inválido"
    std::string_view hint;
    std::string_view title = {}; // the box's title when it is not the export's name
    constexpr std::string_view boxTitle() const { return title.empty() ? exportName : title; }
};

// The record buttons in the order of the SEF layout (10, 11, 50 to 77, the record 88 lines, 90).
std::span<const RecordButton> recordButtons();
// The validation buttons in the order of the tab (left to right, top to bottom).
std::span<const ValidationButton> validationButtons();
// The record exports whose buttons the menu item "Sequência 01(10, 11, 88, 90)" runs, in order.
std::span<const std::string_view> sequencia01();

const RecordButton* findRecordButton(std::string_view exportName);

} // namespace demo
