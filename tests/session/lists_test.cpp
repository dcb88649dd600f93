// The per-record line lists: lines read back as added, the whole text with CR LF after each line,
// storage kept across records, and a line added from the list's own text.
#include "format/linhas.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const qv::ListaLinhas& l) {
    return {l.begin(), l.end()};
}

TEST(ListaLinhas, LinesReadBackAsAddedAndTheTextEndsEachWithCrLf) {
    qv::ListaLinhas l;
    EXPECT_TRUE(l.empty());
    l.add("REGISTRO 54");
    l.add("");
    std::memcpy(l.acrescenta(5), "\tab\tc", 5);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(lines(l), (std::vector<std::string>{"REGISTRO 54", "", "\tab\tc"}));
    EXPECT_EQ(l[2], "\tab\tc");
    EXPECT_EQ(l.texto(), "REGISTRO 54\r\n\r\n\tab\tc\r\n");
    l.clear();
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(l.texto(), "");
    l.add("x");
    EXPECT_EQ(lines(l), std::vector<std::string>{"x"});
}

// Many long lines: the storage grows and every line keeps its text, across a clear as well.
TEST(ListaLinhas, GrowingKeepsEveryLine) {
    qv::ListaLinhas l;
    std::vector<std::string> expected;
    for (int round = 0; round < 2; ++round) {
        l.clear();
        expected.clear();
        for (int i = 0; i < 300; ++i) {
            expected.push_back(
                std::string(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26)) +
                std::to_string(i));
            l.add(expected.back());
        }
        EXPECT_EQ(lines(l), expected);
    }
    l.destroy();
    EXPECT_TRUE(l.empty());
    l.add("again");
    EXPECT_EQ(lines(l), std::vector<std::string>{"again"});
}

// A line taken from the list itself is added whole even when the list must grow for it.
TEST(ListaLinhas, ALineOfTheListItselfIsAddedWhole) {
    qv::ListaLinhas l;
    const std::string longa(1000, 'z');
    l.add(longa);
    for (int i = 0; i < 6; ++i)
        l.add(l[l.size() - 1]);
    ASSERT_EQ(l.size(), 7u);
    for (const std::string_view line : l)
        EXPECT_EQ(line, longa);
}

} // namespace
