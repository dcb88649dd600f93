// A host that loads Quelvar.dll by its full path from another folder, with nothing of the library
// beside its own program: Quelvar.dll loads, and on the first counted text it binds the memory
// manager of the process, or else the QuelvarMM.dll of its own folder.
#include "quelvar.h"
#include "support/support.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <windows.h>

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

using VerificaInscEst = uint8_t(QV_CALL*)(const unsigned char*, const unsigned char*);

// A constant counted text (count -1), laid out as the library reads it.
struct Constant {
    int32_t count;
    int32_t length;
    char characters[16];
};

std::wstring moduleFile(HMODULE m) {
    wchar_t path[MAX_PATH];
    const DWORD n = ::GetModuleFileNameW(m, path, MAX_PATH);
    return std::wstring(path, n);
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

TEST(ManagerLocation, QuelvarLoadsByFullPathAndBindsTheManagerBesideIt) {
    TempDir dir;
    const fs::path folder = dir.path() / "biblioteca";
    fs::create_directory(folder);
    fs::copy_file(utf8Path(QUELVAR_DLL), folder / "Quelvar.dll");
    fs::copy_file(utf8Path(QUELVARMM_DLL), folder / "QuelvarMM.dll");
    ASSERT_FALSE(fs::exists(fs::path(moduleFile(nullptr)).parent_path() / "QuelvarMM.dll"));

    const HMODULE quelvar = ::LoadLibraryW((folder / "Quelvar.dll").c_str());
    ASSERT_NE(quelvar, nullptr) << "error " << ::GetLastError();
    EXPECT_EQ(::GetModuleHandleW(L"QuelvarMM.dll"), nullptr) << "loaded before any counted text";

    const auto verifica = reinterpret_cast<VerificaInscEst>(
        reinterpret_cast<void*>(::GetProcAddress(quelvar, "Verifica_InscEst")));
    ASSERT_NE(verifica, nullptr);
    static const Constant ie = {-1, 9, "123456789"};
    static const Constant uf = {-1, 2, "PE"};
    EXPECT_EQ(verifica(reinterpret_cast<const unsigned char*>(ie.characters),
                       reinterpret_cast<const unsigned char*>(uf.characters)),
              1);

    const HMODULE manager = ::GetModuleHandleW(L"QuelvarMM.dll");
    ASSERT_NE(manager, nullptr) << "the manager was not bound";
    EXPECT_TRUE(sameFile(moduleFile(manager), folder / "QuelvarMM.dll"));
    ::FreeLibrary(quelvar);
}

// A host that already loaded a memory manager (the one it allocates its texts with) shares it with
// the library, and a text of count 1 keeps its count across the call.
TEST(ManagerLocation, TheManagerTheHostLoadedIsTheOneUsed) {
    TempDir dir;
    const fs::path hostFolder = dir.path() / "host";
    const fs::path libraryFolder = dir.path() / "biblioteca";
    fs::create_directories(hostFolder);
    fs::create_directories(libraryFolder);
    fs::copy_file(utf8Path(QUELVARMM_DLL), hostFolder / "QuelvarMM.dll");
    fs::copy_file(utf8Path(QUELVAR_DLL), libraryFolder / "Quelvar.dll");
    fs::copy_file(utf8Path(QUELVARMM_DLL), libraryFolder / "QuelvarMM.dll");

    const HMODULE manager = ::LoadLibraryW((hostFolder / "QuelvarMM.dll").c_str());
    ASSERT_NE(manager, nullptr);
    const HMODULE quelvar = ::LoadLibraryW((libraryFolder / "Quelvar.dll").c_str());
    ASSERT_NE(quelvar, nullptr);
    using NovoTexto = unsigned char*(QV_CALL*)(const unsigned char*, int32_t);
    using Libera = void(QV_CALL*)(unsigned char*);
    const auto novo =
        reinterpret_cast<NovoTexto>(reinterpret_cast<void*>(::GetProcAddress(manager, "QM_NovoTexto")));
    const auto libera =
        reinterpret_cast<Libera>(reinterpret_cast<void*>(::GetProcAddress(manager, "QM_LiberaReferencia")));
    const auto verifica = reinterpret_cast<VerificaInscEst>(
        reinterpret_cast<void*>(::GetProcAddress(quelvar, "Verifica_InscEst")));
    ASSERT_TRUE(novo && libera && verifica);

    unsigned char* ie = novo(reinterpret_cast<const unsigned char*>("0321418-40"), 10);
    unsigned char* uf = novo(reinterpret_cast<const unsigned char*>("PE"), 2);
    EXPECT_EQ(verifica(ie, uf), 1);
    int32_t count = 0;
    std::memcpy(&count, ie - 8, sizeof count);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(sameFile(moduleFile(::GetModuleHandleW(L"QuelvarMM.dll")), hostFolder / "QuelvarMM.dll"));
    libera(ie);
    libera(uf);
    ::FreeLibrary(quelvar);
    ::FreeLibrary(manager);
}

} // namespace
