// The window with a recording stand-in for the library: the exact texts each button passes, and
// the messages for the answers that the real library does not give for the samples (invalid,
// an unknown record result).
#include "Binding.h"
#include "Unit1.h"
#include "expected.h"
#include "format/encoding.hpp"
#include "window_support.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace demotest;
using demo::BoxKind;

QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString fromCp1252Text(const std::string& cp1252) {
    QString text;
    for (const char c : cp1252)
        text.append(QChar(static_cast<char16_t>(qv::codePointFromCp1252(static_cast<unsigned char>(c)))));
    return text;
}

std::string cp1252(const char* utf8) {
    const auto cp = qv::utf8ToCp1252(utf8);
    EXPECT_TRUE(cp.has_value()) << utf8;
    return cp.value_or("");
}

class StandIn : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (quelvar) return;
        quelvar = demo::Quelvar::bind(RECORDING_LIBRARY);
        void* self = ::dlopen(RECORDING_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(self, nullptr);
        chamadas = reinterpret_cast<const char* (*)()>(::dlsym(self, "Substituta_Chamadas"));
        avisa = reinterpret_cast<void (*)(const char*)>(::dlsym(self, "Substituta_Avisa"));
        responde = reinterpret_cast<void (*)(int32_t, const char*)>(::dlsym(self, "Substituta_Responde"));
        ::dlclose(self);
        ASSERT_NE(chamadas, nullptr);
        ASSERT_NE(avisa, nullptr);
        ASSERT_NE(responde, nullptr);
    }

    void SetUp() override {
        window = std::make_unique<demo::TForm1>(*quelvar, boxes);
        before = std::string(chamadas()).size();
    }
    // The stand-in's usual answers again: an unknown result, no messages.
    void TearDown() override { responde(7, ""); }

    // The calls made since the window was created (its Define_Aviso included), one per line.
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        std::istringstream in(std::string(chamadas()).substr(before));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static std::unique_ptr<demo::Quelvar> quelvar;
    static const char* (*chamadas)();
    static void (*avisa)(const char*);
    static void (*responde)(int32_t, const char*);
    RecordingBoxes boxes;
    std::unique_ptr<demo::TForm1> window;
    std::size_t before = 0;
};

std::unique_ptr<demo::Quelvar> StandIn::quelvar;
const char* (*StandIn::chamadas)() = nullptr;
void (*StandIn::avisa)(const char*) = nullptr;
void (*StandIn::responde)(int32_t, const char*) = nullptr;

TEST_F(StandIn, TheWindowInstallsItsNoticeBoxAndRemovesItWhenItCloses) {
    const std::size_t start = std::string(chamadas()).size();
    {
        RecordingBoxes other;
        demo::TForm1 w(*quelvar, other);
    }
    EXPECT_EQ(std::string(chamadas()).substr(start), "Define_Aviso\nDefine_Aviso\n");
}

// Every record button calls its export with the sample data of its row, as Windows-1252 short
// texts; the stand-in's unknown result gives "Retorno desconhecido".
TEST_F(StandIn, EveryRecordButtonPassesItsSampleData) {
    for (const RecordCall& r : recordCalls) {
        const std::size_t start = std::string(chamadas()).size();
        boxes.boxes.clear();
        press(*window, r.caption);
        std::string expected = cp1252(r.call) + "\n";
        if (std::string_view(r.caption) == "Registro 10")
            expected = "Inicia_SEF|c:\\SEF.txt|c:\\Erro_SEF.txt|c:\\Log_SEF.txt\n" + expected;
        if (std::string_view(r.caption) == "Registro 90") expected += "Finaliza_SEF\n";
        EXPECT_EQ(std::string(chamadas()).substr(start), expected) << r.caption;
        std::vector<Box> shown{plain(qs("Retorno desconhecido"))};
        if (std::string_view(r.caption) == "Registro 90") shown.push_back(logPointer(*window));
        EXPECT_EQ(boxes.boxes, shown) << r.caption;
    }
}

// The edits reach Inicia_SEF as Windows-1252: a character it lacks becomes "?", and a text is cut
// to 255 characters.
TEST_F(StandIn, EditsReachTheLibraryAsShortTexts) {
    window->Edit1->setText(QString(250, QLatin1Char('a')) + qs("ç€łxyz"));
    window->Edit2->setText(qs("Relatório de erros.txt"));
    window->Edit3->setText(QString());
    press(*window, "Registro 10");
    const std::vector<std::string> c = calls();
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[0], "Inicia_SEF|" + std::string(250, 'a') + "\xE7\x80?xy|Relat\xF3rio de erros.txt|");
}

// The state registration check gets two empty counted texts: two null pointers.
TEST_F(StandIn, EveryValidationButtonPassesItsSampleAndReportsInvalid) {
    for (const Validation& v : validations) {
        const std::size_t start = std::string(chamadas()).size();
        boxes.boxes.clear();
        press(*window, v.caption);
        if (v.call != nullptr) {
            EXPECT_EQ(std::string(chamadas()).substr(start), cp1252(v.call) + "\n") << v.caption;
        }
        EXPECT_EQ(boxes.boxes,
                  (std::vector<Box>{{BoxKind::Titled, qs(v.title), qs(v.stem) + qs("Inválido")}}))
            << v.caption;
    }
}

// The version is the library's answer, whatever it is.
TEST_F(StandIn, VersionShowsTheLibrarysAnswer) {
    press(*window, "Versão da DLL");
    EXPECT_EQ(calls(), std::vector<std::string>{"Info_Versao"});
    EXPECT_EQ(boxes.boxes, std::vector<Box>{plain(qs("0"))});
}

// The library's notice text is Windows-1252; the box shows it converted.
TEST_F(StandIn, NoticeTextIsConvertedForDisplay) {
    avisa("Erro ao tentar escrever no arquivo C:\\Relat\xF3rio \x80 \x93x\x94.txt");
    EXPECT_EQ(boxes.boxes,
              (std::vector<Box>{{BoxKind::Notice, qs("Quelvar"),
                                 qs("Erro ao tentar escrever no arquivo C:\\Relatório € “x”.txt")}}));
}

// The status line after a record: the call as made, and after a rejection the library's messages
// for it, one per line, asked for with a buffer and again with one of their full length when they
// did not fit (the answer is the full length, the copy cut to the capacity).
TEST_F(StandIn, StatusLineShowsTheCallAndTheMessagesOfARejection) {
    const QString call =
        qs("Registro11(\"Logradouro\", \"100\", \"Complemento\", \"Bairro\", \"50.050-000\", "
           "\"Nome do Contato\", \"(81) 3333-4444\")");
    std::string longMessages;
    QString longShown;
    for (int i = 1; i <= 40; ++i) {
        const std::string line = "-" + std::to_string(i) + std::string(i < 10 ? 3 : 2, ' ') +
                                 "Descri\xE7\xE3o da mensagem de n\xFAmero " + std::to_string(i) +
                                 " :: campo";
        longMessages += line + "\r\n";
        longShown += QLatin1Char('\n') + fromCp1252Text(line);
    }
    ASSERT_GT(longMessages.size(), 1024u);
    const struct {
        int32_t answer;
        std::string messages;
        std::vector<std::string> messageCalls;
        QString status;
    } cases[] = {
        {0, "ignoradas", {}, call + qs(" = 0")},
        {7, "ignoradas", {}, call + qs(" = 7")},
        {-1,
         cp1252("-3   Função Registro10 não foi chamada\r\n\t-12  Campo cortado :: Bairro"),
         {"Mensagens_Registro|1024"},
         call + qs(" = -1\n-3   Função Registro10 não foi chamada\n\t-12  Campo cortado :: Bairro")},
        {-1,
         longMessages,
         {"Mensagens_Registro|1024", "Mensagens_Registro|" + std::to_string(longMessages.size() + 1)},
         call + qs(" = -1") + longShown},
        {-1, "", {"Mensagens_Registro|1024"}, call + qs(" = -1")},
    };
    for (const auto& c : cases) {
        responde(c.answer, c.messages.c_str());
        const std::size_t start = std::string(chamadas()).size();
        press(*window, "Registro 11");
        std::vector<std::string> made;
        std::istringstream in(std::string(chamadas()).substr(start));
        for (std::string line; std::getline(in, line);)
            made.push_back(line);
        std::vector<std::string> expected{cp1252(recordCalls[1].call)};
        expected.insert(expected.end(), c.messageCalls.begin(), c.messageCalls.end());
        EXPECT_EQ(made, expected) << c.answer;
        EXPECT_EQ(window->LinhaStatus->toPlainText(), c.status) << c.answer;
    }
}

// A library of before Mensagens_Registro binds all the same, and after a rejection its status line
// shows only the call.
TEST(StandInWithoutMessages, TheWindowStartsAndShowsOnlyTheCall) {
    std::unique_ptr<demo::Quelvar> old = demo::Quelvar::bind(RECORDING_LIBRARY_OLD);
    EXPECT_FALSE(old->temMensagens());
    void* self = ::dlopen(RECORDING_LIBRARY_OLD, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(::dlsym(self, "Mensagens_Registro"), nullptr);
    auto responde = reinterpret_cast<void (*)(int32_t, const char*)>(::dlsym(self, "Substituta_Responde"));
    ::dlclose(self);
    ASSERT_NE(responde, nullptr);
    responde(-1, "-3   mensagem que esta biblioteca n\xE3o sabe dar");

    RecordingBoxes boxes;
    demo::TForm1 window(*old, boxes);
    press(window, "Versão da DLL");
    EXPECT_EQ(window.LinhaStatus->toPlainText(), qs("Info_Versao() = 0"));
    press(window, "Registro 60A");
    EXPECT_EQ(window.LinhaStatus->toPlainText(),
              qs("Registro60A(\"01/01/2005\", \"1\", \"0,14\", \"1\") = -1"));
    EXPECT_EQ(boxes.boxes.back(), registroErro(window));
}

} // namespace
