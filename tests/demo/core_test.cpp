// The window's behaviour through its core, with a recording stand-in for the library's functions,
// for the message boxes and for the window: which calls each button makes with which texts, which
// box it shows, and what the status line says. Built and run on Linux and on Windows, as both
// windows are views of this core.
#include "Core.h"
#include "Samples.h"
#include "expected.h"
#include "format/encoding.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using demo::BoxKind;
using demo::ShortText;

std::string cp(const char* utf8) {
    const auto text = qv::utf8ToCp1252(utf8);
    EXPECT_TRUE(text.has_value()) << utf8;
    return text.value_or("");
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// The status line of a call written "Name|arg|arg" as in expected.h: Name("arg", "arg").
std::string statusOf(const std::string& call, std::optional<int> result) {
    const std::vector<std::string> parts = split(call, '|');
    std::string text = parts.at(0) + "(";
    for (std::size_t i = 1; i < parts.size(); ++i)
        text += (i > 1 ? ", \"" : "\"") + parts[i] + "\"";
    text += ")";
    if (result) text += " = " + std::to_string(*result);
    return text;
}

// What the window would show, in the order it happens: the status line ("status: ...") and the
// boxes ("box <kind> [title] text"); every text Windows-1252.
struct Shown {
    std::vector<std::string> events;
};

std::string boxEvent(BoxKind kind, std::string_view title, std::string_view text) {
    const char* kinds[] = {"Plain", "Titled", "Notice", "Error"};
    return std::string("box ") + kinds[static_cast<int>(kind)] + " [" + std::string(title) + "] " +
           std::string(text);
}
std::string plainBox(const std::string& text) {
    return boxEvent(BoxKind::Plain, "Demo_Quelvar", text);
}
std::string statusEvent(const std::string& text) {
    return "status: " + text;
}

// The library's functions: every call recorded as "Name|arg|arg" with the bytes received; the
// answers are the test's.
class RecordingExports : public demo::Exports {
  public:
    void iniciaSEF(const ShortText& sef, const ShortText& erro, const ShortText& log) const override {
        const ShortText files[] = {sef, erro, log};
        note("Inicia_SEF", files);
    }
    void finalizaSEF() const override { note("Finaliza_SEF", {}); }
    int32_t infoVersao() const override {
        note("Info_Versao", {});
        return 103;
    }
    void defineAviso(QvAviso handler) const override {
        note("Define_Aviso", {});
        aviso = handler;
    }
    int32_t registro(std::string_view name, std::span<const ShortText> fields) const override {
        note(name, fields);
        if (throwOnRecord) throw std::runtime_error("a chamada falhou");
        const auto answer = recordAnswers.find(std::string(name));
        return answer != recordAnswers.end() ? answer->second : recordAnswer;
    }
    uint8_t valida(std::string_view name, std::span<const ShortText> arguments) const override {
        note(name, arguments);
        return validatorAnswer;
    }
    std::optional<std::string> mensagensRegistro() const override {
        note("Mensagens_Registro", {});
        return mensagens;
    }

    mutable std::vector<std::string> calls;
    mutable QvAviso aviso = nullptr;
    int32_t recordAnswer = 0;
    std::map<std::string, int32_t> recordAnswers;
    uint8_t validatorAnswer = 1;
    std::optional<std::string> mensagens;
    bool throwOnRecord = false;

  private:
    void note(std::string_view name, std::span<const ShortText> texts) const {
        std::string line(name);
        for (const ShortText& t : texts)
            line += "|" + std::string(t.cp1252());
        calls.push_back(line);
    }
};

class RecordingBoxes : public demo::Boxes {
  public:
    explicit RecordingBoxes(Shown& shown)
        : shown_(shown) {}
    void show(BoxKind kind, std::string_view title, std::string_view text) override {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("a caixa não pôde ser mostrada");
        }
        shown_.events.push_back(boxEvent(kind, title, text));
    }
    bool failNext = false;

  private:
    Shown& shown_;
};

class RecordingView : public demo::View {
  public:
    explicit RecordingView(Shown& shown)
        : shown_(shown) {}
    std::string arquivo(demo::Arquivo which) const override { return files[static_cast<int>(which)]; }
    void mostraStatus(std::string_view texto) override {
        shown_.events.push_back(statusEvent(std::string(texto)));
    }
    std::string files[3] = {"c:\\SEF.txt", "c:\\Erro_SEF.txt", "c:\\Log_SEF.txt"};

  private:
    Shown& shown_;
};

// The call of a record button as expected.h writes it.
std::string callOf(const char* caption) {
    for (const demotest::RecordCall& r : demotest::recordCalls)
        if (std::string_view(r.caption) == caption) return cp(r.call);
    throw std::logic_error(std::string("no record call ") + caption);
}

const demo::RecordButton& recordButton(const char* caption) {
    for (const demo::RecordButton& b : demo::recordButtons())
        if (b.caption == cp(caption)) return b;
    throw std::logic_error(std::string("no record button ") + caption);
}

const demo::ValidationButton& validationButton(const char* caption) {
    for (const demo::ValidationButton& b : demo::validationButtons())
        if (b.caption == cp(caption)) return b;
    throw std::logic_error(std::string("no validation button ") + caption);
}

class CoreTest : public testing::Test {
  protected:
    void SetUp() override { exports.calls.clear(); }

    // The calls and what was shown since the last look.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> c;
        c.swap(exports.calls);
        return c;
    }
    std::vector<std::string> takeShown() {
        std::vector<std::string> e;
        e.swap(shown.events);
        return e;
    }

    RecordingExports exports;
    Shown shown;
    RecordingBoxes boxes{shown};
    RecordingView view{shown};
    demo::Core core{exports, boxes, view};
};

// The buttons of the core's tables are those of the window, in its order, with its captions.
TEST_F(CoreTest, TheTablesHoldTheWindowsButtonsInOrder) {
    std::vector<std::string> records;
    for (const demo::RecordButton& b : demo::recordButtons())
        records.emplace_back(b.caption);
    std::vector<std::string> expectedRecords;
    for (const demotest::RecordCall& r : demotest::recordCalls)
        expectedRecords.push_back(cp(r.caption));
    EXPECT_EQ(records, expectedRecords);

    std::vector<std::string> validators;
    for (const demo::ValidationButton& b : demo::validationButtons())
        validators.emplace_back(b.caption);
    std::vector<std::string> expectedValidators;
    for (const demotest::Validation& v : demotest::validations)
        expectedValidators.push_back(cp(v.caption));
    EXPECT_EQ(validators, expectedValidators);
}

// Every record button, for each answer the library can give: its calls with the sample data of
// its row, the status line after each call (before the box), and the box of Trata_SEF_Int. The
// messages quote the edits' current texts.
TEST_F(CoreTest, EveryRecordButtonForEveryAnswer) {
    view.files[0] = cp("Relatório SEF.txt");
    const struct {
        int32_t answer;
        std::string box;
    } answers[] = {
        {0, "Registro OK, verifique o registro em " + view.files[0]},
        {-1, "Erro na chamada do Registro, verifique o erro em c:\\Erro_SEF.txt"},
        {7, "Retorno desconhecido"},
        {1, "Retorno desconhecido"},
    };
    for (const auto& a : answers) {
        exports.recordAnswer = a.answer;
        for (const demotest::RecordCall& r : demotest::recordCalls) {
            SCOPED_TRACE(std::string(r.caption) + " answering " + std::to_string(a.answer));
            takeCalls();
            takeShown();
            core.clique([&] { core.registro(recordButton(r.caption)); });

            const std::string call = cp(r.call);
            std::vector<std::string> calls{call};
            std::vector<std::string> events{statusEvent(statusOf(call, a.answer)), plainBox(a.box)};
            if (std::string_view(r.caption) == "Registro 10") {
                const std::string inicia =
                    "Inicia_SEF|" + view.files[0] + "|c:\\Erro_SEF.txt|c:\\Log_SEF.txt";
                calls.insert(calls.begin(), inicia);
                events.insert(events.begin(), statusEvent(statusOf(inicia, std::nullopt)));
            }
            if (a.answer == -1) calls.push_back("Mensagens_Registro"); // nothing to add: no such function
            if (std::string_view(r.caption) == "Registro 90") {
                calls.push_back("Finaliza_SEF");
                events.push_back(statusEvent("Finaliza_SEF()"));
                events.push_back(plainBox("Verifique o Arquivo de Log em c:\\Log_SEF.txt"));
            }
            EXPECT_EQ(takeCalls(), calls);
            EXPECT_EQ(takeShown(), events);
        }
    }
}

// Two status lines written out: the arguments quoted in parameter order, empty texts included.
TEST_F(CoreTest, StatusLineShowsTheCallAsMade) {
    core.registro(recordButton("Registro 60A"));
    EXPECT_EQ(core.status(), R"(Registro60A("01/01/2005", "1", "0,14", "1") = 0)");
    core.registro(recordButton("Registro 88 S85 D20"));
    EXPECT_EQ(core.status(), R"(Registro88_S85_D20("5,00", "", "", "") = 0)");
    core.versao();
    EXPECT_EQ(core.status(), "Info_Versao() = 103");
}

// A quote inside an edit's text is doubled in the status line, so that the text reads back as it
// was passed; Windows-1252 characters pass as they are.
TEST_F(CoreTest, StatusLineDoublesAQuoteInsideAText) {
    view.files[0] = cp("a \"b\" ç.txt");
    view.files[2] = "";
    core.registro(recordButton("Registro 10"));
    const std::vector<std::string> events = takeShown();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], statusEvent(cp(R"(Inicia_SEF("a ""b"" ç.txt", "c:\Erro_SEF.txt", ""))")));
}

// After a rejected record the status line shows the library's messages for it, one per line;
// after an accepted one the messages are not asked for.
TEST_F(CoreTest, RejectedRecordShowsItsMessages) {
    exports.mensagens = cp("-5   CNPJ deve ser diferente do CNPJ do Destinatário/Remetente\r\n"
                           "-8   Inscrição Estadual do Tomador deve ser diferente\r\n"
                           "\tCampo cortado: Logradouro\r\n");
    exports.recordAnswers["Registro71"] = -1;
    core.registro(recordButton("Registro 70"));
    EXPECT_EQ(takeCalls(), std::vector<std::string>{callOf("Registro 70")});
    core.registro(recordButton("Registro 71"));
    EXPECT_EQ(takeCalls().back(), "Mensagens_Registro");
    EXPECT_EQ(core.status(), statusOf(callOf("Registro 71"), -1) + "\n" +
                                 cp("-5   CNPJ deve ser diferente do CNPJ do Destinatário/Remetente\n"
                                    "-8   Inscrição Estadual do Tomador deve ser diferente\n"
                                    "\tCampo cortado: Logradouro"));
    // The status line is shown before the box, so that it stands while the user reads the box.
    const std::vector<std::string> events = takeShown();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], statusEvent(core.status()));
    EXPECT_EQ(events.back(), plainBox("Erro na chamada do Registro, verifique o erro em c:\\Erro_SEF.txt"));

    // An empty text of messages: only the call.
    exports.mensagens = "";
    core.registro(recordButton("Registro 71"));
    EXPECT_EQ(core.status(), statusOf(callOf("Registro 71"), -1));
}

// Every validation button with its sample, for both answers: the call, the status line with the
// result byte, and the box titled with the export's name (the operation's with its own title).
TEST_F(CoreTest, EveryValidationButtonForBothAnswers) {
    for (const uint8_t answer : {uint8_t{1}, uint8_t{0}}) {
        exports.validatorAnswer = answer;
        for (const demotest::Validation& v : demotest::validations) {
            SCOPED_TRACE(std::string(v.caption) + " answering " + std::to_string(answer));
            takeCalls();
            takeShown();
            core.clique([&] { core.valida(validationButton(v.caption)); });
            const std::vector<std::string> calls = takeCalls();
            ASSERT_EQ(calls.size(), 1u);
            std::string call;
            if (v.call != nullptr) {
                // The state registration's two counted texts are empty texts to the core; the
                // binding passes them as null pointers, as the library's stand-in records them.
                call = cp(v.call);
                for (std::size_t at; (at = call.find("<nulo>")) != std::string::npos;)
                    call.erase(at, 6);
                EXPECT_EQ(calls[0], call);
            } else {
                call = calls[0];
                EXPECT_EQ(split(call, '|').at(0), v.title);
            }
            const std::string verdict = cp(v.stem) + cp(answer != 0 ? "Válido" : "Inválido");
            EXPECT_EQ(takeShown(),
                      (std::vector<std::string>{statusEvent(statusOf(call, answer)),
                                                boxEvent(BoxKind::Titled, cp(v.title), verdict)}));
        }
    }
}

TEST_F(CoreTest, VersionShowsTheLibrarysNumber) {
    core.versao();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"Info_Versao"});
    EXPECT_EQ(takeShown(), (std::vector<std::string>{statusEvent("Info_Versao() = 103"), plainBox("103")}));
}

// The menu item: 21 record buttons in their fixed order, whatever the results, 22 boxes.
TEST_F(CoreTest, SequenceRunsItsTwentyOneButtons) {
    exports.recordAnswers["Registro11"] = -1;
    core.sequencia01();
    std::vector<std::string> names;
    for (const std::string& call : takeCalls())
        names.push_back(split(call, '|').at(0));
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "Inicia_SEF",         "Registro10",         "Registro11",         "Mensagens_Registro",
                  "Registro88_S10_D00", "Registro88_S10_D10", "Registro88_S10_D20", "Registro88_S10_D30",
                  "Registro88_S15_D00", "Registro88_S20_D00", "Registro88_S80_D00", "Registro88_S80_D01",
                  "Registro88_S80_D02", "Registro88_S80_D10", "Registro88_S82_D00", "Registro88_S82_D01",
                  "Registro88_S82_D02", "Registro88_S82_D10", "Registro88_S85_D00", "Registro88_S85_D10",
                  "Registro88_S85_D20", "Registro88_S85_D30", "Registro90",         "Finaliza_SEF"}));
    std::vector<std::string> boxesShown;
    for (const std::string& e : takeShown())
        if (e.starts_with("box ")) boxesShown.push_back(e);
    std::vector<std::string> expected(21, plainBox("Registro OK, verifique o registro em c:\\SEF.txt"));
    expected[1] = plainBox("Erro na chamada do Registro, verifique o erro em c:\\Erro_SEF.txt");
    expected.push_back(plainBox("Verifique o Arquivo de Log em c:\\Log_SEF.txt"));
    EXPECT_EQ(boxesShown, expected);
}

// "Registro 11" reports whatever goes wrong in its call or its report as "erro" and goes on; any
// other button's error reaches the error display, and the window goes on.
TEST_F(CoreTest, ErrorsOfTheButtons) {
    const struct {
        const char* caption;
        bool failingCall; // otherwise the report's box fails
        std::string shown;
    } cases[] = {
        {"Registro 11", true, plainBox("erro")},
        {"Registro 11", false, plainBox("erro")},
        {"Registro 50", true, boxEvent(BoxKind::Error, "Demo_Quelvar", "a chamada falhou")},
        {"Registro 50", false, boxEvent(BoxKind::Error, "Demo_Quelvar", cp("a caixa não pôde ser mostrada"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + (c.failingCall ? ", failing call" : ", failing box"));
        takeShown();
        exports.throwOnRecord = c.failingCall;
        boxes.failNext = !c.failingCall;
        core.clique([&] { core.registro(recordButton(c.caption)); });
        std::vector<std::string> boxesShown;
        for (const std::string& e : takeShown())
            if (e.starts_with("box ")) boxesShown.push_back(e);
        EXPECT_EQ(boxesShown, std::vector<std::string>{c.shown});
    }
    exports.throwOnRecord = false;
    core.clique([&] { core.registro(recordButton("Registro 51")); });
    EXPECT_EQ(takeShown().back(), plainBox("Registro OK, verifique o registro em c:\\SEF.txt"));
}

// The library's own box reaches the core's boxes, its Windows-1252 text as it is, for as long as
// the core exists; the handler is removed with the core.
TEST_F(CoreTest, TheLibrarysNoticeBox) {
    ASSERT_NE(exports.aviso, nullptr);
    exports.aviso("Erro ao tentar escrever no arquivo C:\\Relat\xF3rio \x80.txt");
    EXPECT_EQ(takeShown(), std::vector<std::string>{
                               boxEvent(BoxKind::Notice, "Quelvar",
                                        "Erro ao tentar escrever no arquivo C:\\Relat\xF3rio \x80.txt")});
    {
        RecordingExports other;
        Shown elsewhere;
        RecordingBoxes otherBoxes(elsewhere);
        RecordingView otherView(elsewhere);
        { demo::Core second(other, otherBoxes, otherView); }
        EXPECT_EQ(other.calls, (std::vector<std::string>{"Define_Aviso", "Define_Aviso"}));
        EXPECT_EQ(other.aviso, nullptr);
    }
}

// An error's text in UTF-8 becomes Windows-1252 for the boxes; what Windows-1252 lacks is "?".
TEST(CoreTexts, ErrorTextsBecomeWindows1252) {
    const struct {
        const char* utf8;
        std::string cp1252;
    } cases[] = {
        {"não foi possível", "n\xE3o foi poss\xEDvel"},
        {"€ “x”", "\x80 \x93x\x94"},
        {"łódź", "?\xF3"
                 "d?"},
        {"a\xFF"
         "b",
         "a?b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(demo::cp1252FromUtf8(c.utf8), c.cp1252) << c.utf8;
}

} // namespace
