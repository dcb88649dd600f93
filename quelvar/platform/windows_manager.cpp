// Quelvar.dll's side of the shared memory manager of counted texts on Windows.
//
// Quelvar.dll does not import QuelvarMM.dll: Windows looks for a DLL's imports beside the host's
// program, not beside the DLL, so a host that loads Quelvar.dll by its full path from another
// folder would fail to load it. Instead the manager is bound on the first counted text: the
// QuelvarMM.dll the process already has (the one the host allocates its texts with), else the one
// in Quelvar.dll's own folder. Without either, a counted text is read without taking a reference:
// the caller holds its own for the duration of the call.
#include "quelvar.h"

#include <windows.h>

#include <mutex>
#include <string>

namespace {

using ReferenceFunction = void(QV_CALL*)(unsigned char*);

struct Manager {
    ReferenceFunction add = nullptr;
    ReferenceFunction release = nullptr;
};

// The folder of the module that holds this code (Quelvar.dll), with its final backslash.
std::wstring ownFolder() {
    HMODULE self = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(&ownFolder), &self))
        return {};
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

Manager bind() {
    HMODULE mm = ::GetModuleHandleW(L"QuelvarMM.dll");
    if (mm == nullptr) {
        const std::wstring folder = ownFolder();
        if (!folder.empty())
            mm =
                ::LoadLibraryExW((folder + L"QuelvarMM.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
    Manager m;
    if (mm == nullptr) return m;
    m.add = reinterpret_cast<ReferenceFunction>(
        reinterpret_cast<void*>(::GetProcAddress(mm, "QM_AdicionaReferencia")));
    m.release = reinterpret_cast<ReferenceFunction>(
        reinterpret_cast<void*>(::GetProcAddress(mm, "QM_LiberaReferencia")));
    if (m.add == nullptr || m.release == nullptr) m = Manager{};
    return m;
}

// Bound on first use; while no manager is found, every call looks again (the host may load it
// later). Once bound it never changes.
const Manager& manager() {
    static std::mutex lock;
    static Manager m;
    const std::lock_guard<std::mutex> guard(lock);
    if (m.add == nullptr) m = bind();
    return m;
}

} // namespace

extern "C" {

// The two functions of the manager that the library calls; not exported from Quelvar.dll (its
// module-definition file lists the exports).
QM_API void QV_CALL QM_AdicionaReferencia(unsigned char* text) {
    if (const auto f = manager().add) f(text);
}

QM_API void QV_CALL QM_LiberaReferencia(unsigned char* text) {
    if (const auto f = manager().release) f(text);
}

} // extern "C"
