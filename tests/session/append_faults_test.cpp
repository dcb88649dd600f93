// An append lands whole or leaves the file as it was, under write faults made for real: the file
// size limit reached mid-line, a full device, a read-only file system. Each fault is followed by a
// record that succeeds, whose line must stand whole and alone after the lines written before.
//
// The faults that change the process (its file size limit, its mounts) are made in a child
// process; the child reports each step that went wrong on a pipe and the parent checks the files.
#include "records/record_fixture.hpp"
#include "records/sample_records.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qvtest;
namespace fs = std::filesystem;

namespace {

// The line lengths of the layout: record 10 127 characters, 11, 53 and 90 126, 50 269.
constexpr std::size_t comprimento10 = 127, comprimento11 = 126, comprimento50 = 269, comprimento53 = 126;

const std::string avisoEscrita = "Erro ao tentar escrever no arquivo ";
const std::string avisoIncompleto = "Erro ao tentar desfazer a grava\xE7\xE3o incompleta no arquivo ";

// What a child process answers: 0 when every step went as expected, skip when the fault could not
// be made here, anything else a failure; the text says why.
constexpr int skip = 77;
struct Child {
    int status = -1;
    std::string text;
};

// Runs body in a child process; body writes its findings to the given descriptor and answers the
// exit status.
template <class F> Child inChild(F&& body) {
    int fds[2];
    if (::pipe(fds) != 0) return {-1, "pipe failed"};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const int code = body(fds[1]);
        ::_exit(code);
    }
    ::close(fds[1]);
    Child c;
    char buf[512];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        c.text.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    c.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return c;
}

void say(int fd, const std::string& text) {
    const std::string line = text + "\n";
    [[maybe_unused]] const ssize_t n = ::write(fd, line.data(), line.size());
}

// Lowers the soft limit of file sizes for this process; writes past it then fail with EFBIG
// instead of killing the process (the host ignores SIGXFSZ, as a program that limits its files
// does).
bool limitFileSize(rlim_t bytes, rlim_t& before) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    if (::getrlimit(RLIMIT_FSIZE, &r) != 0) return false;
    before = r.rlim_cur;
    r.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
}

bool restoreFileSize(rlim_t before) {
    rlimit r{};
    if (::getrlimit(RLIMIT_FSIZE, &r) != 0) return false;
    r.rlim_cur = before;
    return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
}

class AppendFaults : public RecordTest {
  protected:
    // The session with its header and two record 50 lines.
    void SetUp() override {
        openWithHeader();
        ASSERT_EQ(call(qv::Registro50, valid50), 0) << ::testing::PrintToString(lastErrors());
        ASSERT_EQ(call(qv::Registro50, valid50), 0);
    }

    fs::path sefPath() const { return dir.path() / "SEF.txt"; }
    std::uintmax_t sefSize() const { return fs::file_size(sefPath()); }

    // In the child: the record 50 that meets the fault answers -1 and shows the write failure
    // (and, when expected, that it could not be undone); the record 53 after the repair answers 0.
    int faultThenRecover(int out, const std::function<bool()>& repair, bool incompleto = false) {
        AvisoRecorder avisos;
        int failures = 0;
        if (const int r = call(qv::Registro50, valid50); r != -1) {
            say(out, "the record that met the fault answered " + std::to_string(r));
            ++failures;
        }
        std::vector<std::string> expected{avisoEscrita + dir.file("SEF.txt")};
        if (incompleto) expected.push_back(avisoIncompleto + dir.file("SEF.txt"));
        if (avisos.messages() != expected) {
            say(out, "message box: " + ::testing::PrintToString(avisos.messages()));
            ++failures;
        }
        if (s.entrada(qv::Indice::r50).gravados != 2 || s.entrada(qv::Indice::r50).erros != 1) {
            say(out, "record 50 counts: written " + std::to_string(s.entrada(qv::Indice::r50).gravados) +
                         ", rejected " + std::to_string(s.entrada(qv::Indice::r50).erros));
            ++failures;
        }
        if (!repair()) {
            say(out, std::string("the repair failed: ") + std::strerror(errno));
            return 2;
        }
        if (const int r = call(qv::Registro53, valid53); r != 0) {
            say(out, "the record after the repair answered " + std::to_string(r));
            ++failures;
        }
        return failures == 0 ? 0 : 1;
    }

    // The file holds the header, the two record 50 lines and the record 53 line, each whole.
    void expectWholeLines() {
        const auto lines = sefLines();
        ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
        const std::size_t lengths[] = {comprimento10, comprimento11, comprimento50, comprimento50,
                                       comprimento53};
        const char* types[] = {"10", "11", "50", "50", "53"};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].size(), lengths[i]);
            EXPECT_EQ(lines[i].substr(0, 2), types[i]);
        }
        EXPECT_EQ(lines[2], lines[3]);
        EXPECT_EQ(lines[4].substr(0, 22), "5307654321000159ISENTO");
        EXPECT_EQ(lines[4].substr(96), std::string(30, ' '));
    }
};

TEST_F(AppendFaults, FileSizeLimitReachedMidLineLeavesNoPartOfTheLine) {
    const std::uintmax_t before = sefSize();
    const Child c = inChild([&](int out) {
        rlim_t old = 0;
        if (!limitFileSize(static_cast<rlim_t>(before + comprimento50 / 2), old)) {
            say(out, std::string("setrlimit: ") + std::strerror(errno));
            return skip;
        }
        return faultThenRecover(out, [&] { return restoreFileSize(old); });
    });
    if (c.status == skip) GTEST_SKIP() << c.text;
    ASSERT_EQ(c.status, 0) << c.text;
    expectWholeLines();
}

// The SEF file's name leads to a device with no space left (a symbolic link to /dev/full) for the
// record that fails, and to the file again for the next one.
TEST_F(AppendFaults, FullDeviceTakesNothingAndTheNextLineFollowsTheLastWholeOne) {
    const fs::path kept = dir.path() / "SEF.kept";
    fs::rename(sefPath(), kept);
    fs::create_symlink("/dev/full", sefPath());
    const Child c = inChild([&](int out) {
        return faultThenRecover(out, [&] {
            std::error_code ec;
            fs::remove(sefPath(), ec);
            if (!ec) fs::rename(kept, sefPath(), ec);
            return !ec;
        });
    });
    ASSERT_EQ(c.status, 0) << c.text;
    expectWholeLines();
}

// Record 90 with two lines: the disk fills after the first. Neither stays, and once there is room
// again both land together.
TEST_F(AppendFaults, Record90LinesLandTogetherOrNotAtAll) {
    // Ten totals (nine detail types and the grand total) make two lines.
    for (const qv::Indice i : {qv::Indice::r51, qv::Indice::r53, qv::Indice::r54, qv::Indice::r55,
                               qv::Indice::r56, qv::Indice::r60, qv::Indice::r61, qv::Indice::r70})
        s.defineGravados(i, 1);
    const std::string before = readFile(sefPath());
    const Child c = inChild([&](int out) {
        rlim_t old = 0;
        if (!limitFileSize(static_cast<rlim_t>(before.size() + 126 + 2 + 60), old)) {
            say(out, std::string("setrlimit: ") + std::strerror(errno));
            return skip;
        }
        AvisoRecorder avisos;
        int failures = 0;
        if (const int r = call(qv::Registro90, {}); r != -1) {
            say(out, "record 90 answered " + std::to_string(r) + " on a full disk");
            ++failures;
        }
        if (readFile(sefPath()) != before) {
            say(out, "a part of record 90 stayed in the SEF file");
            ++failures;
        }
        restoreFileSize(old);
        if (const int r = call(qv::Registro90, {}); r != 0) {
            say(out, "record 90 answered " + std::to_string(r) + " with room again");
            ++failures;
        }
        return failures == 0 ? 0 : 1;
    });
    if (c.status == skip) GTEST_SKIP() << c.text;
    ASSERT_EQ(c.status, 0) << c.text;
    const auto lines = sefLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4].size(), 126u);
    EXPECT_EQ(lines[5].size(), 126u);
    EXPECT_EQ(lines[4].substr(0, 2) + lines[4].substr(125), "902");
    EXPECT_EQ(lines[5].substr(0, 2) + lines[5].substr(125), "902");
}

// A read-only bind mount of the session's folder, in a mount namespace of the child's own.
TEST_F(AppendFaults, ReadOnlyFileSystemTakesNothingAndTheNextLineFollowsTheLastWholeOne) {
    const std::string folder = dir.path().string();
    const Child c = inChild([&](int out) {
        if (::unshare(CLONE_NEWNS) != 0) {
            // Without the privilege a user namespace may still allow it.
            const uid_t uid = ::getuid();
            const gid_t gid = ::getgid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                say(out, std::string("no mount namespace can be made here (unshare: ") +
                             std::strerror(errno) + ")");
                return skip;
            }
            auto put = [](const char* file, const std::string& text) {
                const int fd = ::open(file, O_WRONLY);
                if (fd < 0) return;
                [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size());
                ::close(fd);
            };
            put("/proc/self/setgroups", "deny");
            put("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
            put("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            say(out, std::string("no read-only bind mount can be made here (mount: ") + std::strerror(errno) +
                         ")");
            return skip;
        }
        return faultThenRecover(out, [&] { return ::umount2(folder.c_str(), MNT_DETACH) == 0; });
    });
    if (c.status == skip) GTEST_SKIP() << c.text;
    ASSERT_EQ(c.status, 0) << c.text;
    expectWholeLines();
}

// When the part that did land cannot be cut away again (here: the file is append-only, which a
// write past the size limit meets), the message box says that the file may now hold it.
TEST_F(AppendFaults, PartThatCannotBeCutAwayIsShownInTheMessageBox) {
    const std::uintmax_t before = sefSize();
    const int fd = ::open(sefPath().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    int flags = 0;
    const bool appendOnly = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                            (flags |= FS_APPEND_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    const std::string why = std::strerror(errno);
    if (!appendOnly) {
        ::close(fd);
        GTEST_SKIP() << "no append-only file can be made here (" << why << ")";
    }
    const Child c = inChild([&](int out) {
        rlim_t old = 0;
        if (!limitFileSize(static_cast<rlim_t>(before + comprimento50 / 2), old)) {
            say(out, std::string("setrlimit: ") + std::strerror(errno));
            return skip;
        }
        return faultThenRecover(
            out, [&] { return restoreFileSize(old); }, true);
    });
    flags &= ~FS_APPEND_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);
    if (c.status == skip) GTEST_SKIP() << c.text;
    ASSERT_EQ(c.status, 0) << c.text;
    // The part that stayed is the start of the failed line, as the message box said.
    const std::string content = readFile(sefPath());
    EXPECT_EQ(content.size(), before + comprimento50 / 2 + comprimento53 + 2);
}

// The error report and the statistics log take the same road: a block cut off by the size limit
// leaves the report as it was, and the next block follows the last whole one.
TEST_F(AppendFaults, ErrorReportAndLogAreWholeOrUnchanged) {
    const auto rejected50 = with(valid50, {{qv::C50::uf, "XX"}});
    const auto rejected53 = with(valid53, {{qv::C53::uf, "XX"}});
    ASSERT_EQ(call(qv::Registro50, rejected50), -1);
    const std::string report = errorReport();
    ASSERT_FALSE(report.empty());
    const Child c = inChild([&](int out) {
        AvisoRecorder avisos;
        rlim_t old = 0;
        if (!limitFileSize(static_cast<rlim_t>(report.size() + 40), old)) {
            say(out, std::string("setrlimit: ") + std::strerror(errno));
            return skip;
        }
        int failures = 0;
        call(qv::Registro50, rejected50);
        if (errorReport() != report) {
            say(out, "the cut-off block stayed in the error report");
            ++failures;
        }
        // The log is larger than what is left under the limit once the report is full.
        const rlim_t logLimit = 40;
        restoreFileSize(old);
        limitFileSize(logLimit, old);
        qv::Finaliza_SEF(s);
        if (readFile(dir.path() / "Log.txt") != "") {
            say(out, "the cut-off log stayed");
            ++failures;
        }
        const std::vector<std::string> expected{avisoEscrita + dir.file("Erro.txt"),
                                                avisoEscrita + dir.file("Log.txt")};
        if (avisos.messages() != expected) {
            say(out, "message box: " + ::testing::PrintToString(avisos.messages()));
            ++failures;
        }
        restoreFileSize(old);
        return failures == 0 ? 0 : 1;
    });
    if (c.status == skip) GTEST_SKIP() << c.text;
    ASSERT_EQ(c.status, 0) << c.text;
    // In this process the session is still open: the next rejected record's block follows whole.
    ASSERT_EQ(call(qv::Registro53, rejected53), -1);
    const std::string after = errorReport();
    ASSERT_EQ(after.substr(0, report.size()), report);
    EXPECT_EQ(after.substr(report.size(), 13), "\r\nREGISTRO 53");
    EXPECT_EQ(after.substr(after.size() - 2), "\r\n");
    EXPECT_EQ(lastErrors(), (std::vector<std::string>{"-4   Unidade da Federação Inválida :: XX"}));
}

} // namespace
