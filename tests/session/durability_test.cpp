// Finaliza_SEF puts the three files on stable storage: each file and its folder are synced once,
// at the end of the session, never per record; a file that cannot be synced is shown in the
// message box like a failed write.
//
// This program watches the syncs by standing in for fsync itself: the library, linked into it
// statically, calls this definition, which notes the path and then syncs for real (or fails, for
// the path a test names).
#include "session/session.hpp"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::map<std::string, int>& syncs() {
    static std::map<std::string, int> m;
    return m;
}
std::string& failingPath() {
    static std::string p;
    return p;
}

std::string pathOf(int fd) {
    char buf[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

} // namespace

extern "C" int fsync(int fd) {
    const std::string path = pathOf(fd);
    syncs()[path] += 1;
    if (!failingPath().empty() && path == failingPath()) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

class Durability : public ::testing::Test {
  protected:
    Durability() { syncs().clear(), failingPath().clear(); }
    ~Durability() override { failingPath().clear(); }

    std::string path(const char* name) const { return fs::canonical(dir.path()).string() + "/" + name; }
    std::string folder() const { return fs::canonical(dir.path()).string(); }

    TempDir dir;
    qv::Sessao s;
};

TEST_F(Durability, FilesAndTheirFolderAreSyncedOnceAtTheEndNeverPerRecord) {
    qv::Inicia_SEF(s, dir.file("sef.txt"), dir.file("erro.txt"), dir.file("log.txt"));
    for (int i = 0; i < 5; ++i) {
        qv::GravaRegistro(s, "90 a line");
        qv::GravaErro(s, "-1   an error");
    }
    EXPECT_TRUE(syncs().empty()) << ::testing::PrintToString(syncs());

    qv::Finaliza_SEF(s);
    const auto counted = syncs();
    EXPECT_EQ(counted.count(path("sef.txt")), 1u);
    EXPECT_EQ(counted.count(path("erro.txt")), 1u);
    EXPECT_EQ(counted.count(path("log.txt")), 1u);
    for (const char* f : {"sef.txt", "erro.txt", "log.txt"})
        EXPECT_EQ(counted.count(path(f)) ? counted.at(path(f)) : 0, 1) << f;
    EXPECT_GE(counted.count(folder()) ? counted.at(folder()) : 0, 1);

    // A closed session has nothing more to make durable.
    syncs().clear();
    qv::Finaliza_SEF(s);
    EXPECT_TRUE(syncs().empty());
}

// One file under two names is synced once; a name under which nothing was written (a blank SEF
// name of a session without records) syncs nothing.
TEST_F(Durability, EachFileOnceAndOnlyFilesThatWereWritten) {
    qv::Inicia_SEF(s, "", dir.file("erro.txt"), dir.file("erro.txt"));
    qv::GravaErro(s, "-1   an error");
    qv::Finaliza_SEF(s);
    EXPECT_EQ(syncs()[path("erro.txt")], 1);
    for (const auto& [p, n] : syncs())
        EXPECT_TRUE(p == path("erro.txt") || p == folder()) << p;
}

TEST_F(Durability, AFileThatCannotBeSyncedIsShownAndTheOthersAreStillSynced) {
    qv::Inicia_SEF(s, dir.file("sef.txt"), dir.file("erro.txt"), dir.file("log.txt"));
    qv::GravaRegistro(s, "90 a line");
    qv::GravaErro(s, "-1   an error");
    failingPath() = path("sef.txt");
    AvisoRecorder avisos;
    qv::Finaliza_SEF(s);
    EXPECT_EQ(avisos.messages(),
              std::vector<std::string>{"Erro ao tentar escrever no arquivo " + dir.file("sef.txt")});
    EXPECT_EQ(syncs()[path("erro.txt")], 1);
    EXPECT_EQ(syncs()[path("log.txt")], 1);
}

} // namespace
