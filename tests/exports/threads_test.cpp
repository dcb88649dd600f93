// Several threads calling the exports of one session at once: the library serves them one after
// another, so every record lands whole and the totals count every line; a call that comes back
// into the session from inside the message box is refused instead of waiting for itself.
//
// scripts/tsan.sh builds this program and the library with ThreadSanitizer.
#include "quelvar.h"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace qvtest;

std::vector<unsigned char> shortText(std::string_view text) {
    std::vector<unsigned char> t(text.size() + 1);
    t[0] = static_cast<unsigned char>(text.size());
    std::memcpy(t.data() + 1, text.data(), text.size());
    return t;
}

struct Fields {
    std::vector<std::vector<unsigned char>> texts;
    Fields(std::initializer_list<std::string_view> values) {
        for (auto v : values)
            texts.push_back(shortText(v));
    }
    const unsigned char* operator[](std::size_t i) const { return texts[i].data(); }
};

const Fields r10{"11222333000181", "ISENTO",     "Empresa", "Recife", "PE", "8133334444",
                 "01/01/2005",     "31/01/2005", "2",       "3",      "1",  "1"};
const Fields r11{"Rua das Flores", "100", "", "Centro", "50050000", "Maria", "8133334444"};
const Fields r54{"10456237000135", "01",     "1",          "123",  "1102",   "000",  "1",
                 "PROD001",        "6,000",  "600,00",     "0,00", "600,00", "0,00", "60,00",
                 "17,00",          "ISENTO", "03/01/2005", "PE",   "01",     "0"};
const Fields r88{"1,00", "2,00", "3,00", "6,00"}; // Registro88_S85_D00

int32_t call54() {
    return Registro54(r54[0], r54[1], r54[2], r54[3], r54[4], r54[5], r54[6], r54[7], r54[8], r54[9], r54[10],
                      r54[11], r54[12], r54[13], r54[14], r54[15], r54[16], r54[17], r54[18], r54[19]);
}

void open(const TempDir& dir) {
    const auto sef = shortText(dir.file("SEF.txt"));
    const auto erro = shortText(dir.file("Erro.txt"));
    const auto log = shortText(dir.file("Log.txt"));
    Inicia_SEF(sef.data(), erro.data(), log.data());
}

TEST(Threads, RecordsFromSeveralThreadsLandWholeAndAreAllCounted) {
    TempDir dir;
    open(dir);
    ASSERT_EQ(Registro10(r10[0], r10[1], r10[2], r10[3], r10[4], r10[5], r10[6], r10[7], r10[8], r10[9],
                         r10[10], r10[11]),
              0);
    ASSERT_EQ(Registro11(r11[0], r11[1], r11[2], r11[3], r11[4], r11[5], r11[6]), 0);

    constexpr int threads = 4, calls = 150;
    std::atomic<int> accepted54{0}, accepted88{0}, other{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            const auto cnpj = shortText("11222333000181");
            for (int i = 0; i < calls; ++i) {
                const int32_t r = t % 2 == 0 ? call54() : Registro88_S85_D00(r88[0], r88[1], r88[2], r88[3]);
                (r == 0 ? (t % 2 == 0 ? accepted54 : accepted88) : other) += 1;
                if (Verifica_CNPJ(cnpj.data()) != 1) other += 1; // the validators need no lock
            }
        });
    for (auto& th : pool)
        th.join();
    EXPECT_EQ(other.load(), 0);
    ASSERT_EQ(Registro90(), 0);
    Finaliza_SEF();

    // Every line whole: the layout's length for its type. Records 54 and 88 interleave as the
    // threads came; the record 88 lines are numbered 1, 2, 3... in the order they landed.
    const std::map<std::string, std::size_t> lengths = {
        {"10", 127}, {"11", 126}, {"54", 154}, {"88", 67}, {"90", 126}};
    const auto lines = crlfLines(readFile(dir.path() / "SEF.txt"));
    ASSERT_EQ(lines.size(), 2u + threads * calls + 1u);
    std::map<std::string, int> count;
    for (const std::string& l : lines) {
        const std::string type = l.substr(0, 2);
        ASSERT_TRUE(lengths.count(type)) << l;
        EXPECT_EQ(l.size(), lengths.at(type)) << l;
        if (type == "88") {
            char seq[16];
            std::snprintf(seq, sizeof seq, "%09d", count[type] + 1);
            EXPECT_EQ(l.substr(2, 9), seq);
        }
        count[type] += 1;
    }
    EXPECT_EQ(count["54"], accepted54.load());
    EXPECT_EQ(count["88"], accepted88.load());
    EXPECT_EQ(accepted54.load() + accepted88.load(), threads * calls);
    // The totals of record 90: 54 and 88, then the grand total with 10, 11 and 90.
    char totals[64];
    std::snprintf(totals, sizeof totals, "54%08d88%08d99%08d", accepted54.load(), accepted88.load(),
                  accepted54.load() + accepted88.load() + 3);
    EXPECT_EQ(lines.back().substr(30, 30), totals);
}

// The message box is shown from inside a record; a box that calls the library back about the
// session is refused there (a record answers -1, the others do nothing) instead of hanging.
std::vector<int32_t>* fromInsideBox = nullptr;
void QV_CALL reentrantBox(const char*) {
    fromInsideBox->push_back(Registro88_S85_D00(r88[0], r88[1], r88[2], r88[3]));
    Define_Aviso(nullptr); // the box in use stays
    Finaliza_SEF();        // the session stays open
}

TEST(Threads, CallsFromInsideTheMessageBoxAreRefused) {
    TempDir dir;
    const auto sef = shortText(dir.file("missing/SEF.txt")); // every line fails to land
    const auto erro = shortText(dir.file("Erro.txt"));
    const auto log = shortText(dir.file("Log.txt"));
    Inicia_SEF(sef.data(), erro.data(), log.data());
    std::vector<int32_t> results;
    fromInsideBox = &results;
    Define_Aviso(reentrantBox);
    EXPECT_EQ(Registro10(r10[0], r10[1], r10[2], r10[3], r10[4], r10[5], r10[6], r10[7], r10[8], r10[9],
                         r10[10], r10[11]),
              -1);
    EXPECT_EQ(results, std::vector<int32_t>{-1});
    // Still the same box and the same open session: a second failure calls it again.
    EXPECT_EQ(Registro10(r10[0], r10[1], r10[2], r10[3], r10[4], r10[5], r10[6], r10[7], r10[8], r10[9],
                         r10[10], r10[11]),
              -1);
    EXPECT_EQ(results, (std::vector<int32_t>{-1, -1}));
    Define_Aviso(nullptr);
    Finaliza_SEF();
    // The refused calls left no block (a record 88 that ran would have been rejected there).
    EXPECT_EQ(readFile(dir.path() / "Erro.txt").find("REGISTRO 88"), std::string::npos);
}

// While one thread is inside the message box, another thread's call is not refused: it waits for
// the session and then runs (its rejected record 88 leaves its block in the error report).
std::thread* otherCaller = nullptr;
std::atomic<int32_t> otherResult{0};
void QV_CALL boxThatLetsAnotherThreadCall(const char*) {
    if (otherCaller != nullptr && !otherCaller->joinable())
        *otherCaller = std::thread([] { otherResult = Registro88_S85_D00(r88[0], r88[1], r88[2], r88[3]); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the other call arrives meanwhile
}

TEST(Threads, AnotherThreadWaitsForTheMessageBoxInsteadOfBeingRefused) {
    TempDir dir;
    const auto sef = shortText(dir.file("missing/SEF.txt")); // the line fails: the box is shown
    const auto erro = shortText(dir.file("Erro.txt"));
    const auto log = shortText(dir.file("Log.txt"));
    Inicia_SEF(sef.data(), erro.data(), log.data());
    std::thread other;
    otherCaller = &other;
    otherResult = 1;
    Define_Aviso(boxThatLetsAnotherThreadCall);
    EXPECT_EQ(Registro10(r10[0], r10[1], r10[2], r10[3], r10[4], r10[5], r10[6], r10[7], r10[8], r10[9],
                         r10[10], r10[11]),
              -1);
    ASSERT_TRUE(other.joinable());
    other.join();
    otherCaller = nullptr;
    Define_Aviso(nullptr);
    Finaliza_SEF();
    EXPECT_EQ(otherResult.load(), -1); // rejected: no record 10 was written
    EXPECT_NE(readFile(dir.path() / "Erro.txt").find("REGISTRO 88 SUBTIPO: 85 DETALHE: 00"),
              std::string::npos);
}

} // namespace
