#include "platform/testing/FullDisk.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace platform::testkit {

namespace {

using WriteFileProc = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
using FreeSpaceProc = BOOL(WINAPI*)(LPCWSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);

WriteFileProc realWriteFile = nullptr;
FreeSpaceProc realFreeSpace = nullptr;
std::uint64_t bytesLeft = 0;
bool active = false;

// The test's own output may go to a file too: it is never cut.
bool OnTheDisk(HANDLE file) {
    return GetFileType(file) == FILE_TYPE_DISK && file != GetStdHandle(STD_OUTPUT_HANDLE) &&
           file != GetStdHandle(STD_ERROR_HANDLE);
}

BOOL WINAPI LimitedWriteFile(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED at) {
    const bool disk = OnTheDisk(file);
    if (!disk || size <= bytesLeft) {
        const BOOL ok = realWriteFile(file, data, size, written, at);
        if (ok && disk) bytesLeft -= std::min<std::uint64_t>(bytesLeft, size);
        return ok;
    }
    if (bytesLeft == 0) {
        if (written) *written = 0;
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    DWORD stored = 0;
    const BOOL ok = realWriteFile(file, data, static_cast<DWORD>(bytesLeft), &stored, at);
    bytesLeft = 0;
    if (written) *written = ok ? stored : 0;
    return ok;
}

BOOL WINAPI LimitedFreeSpace(LPCWSTR folder, PULARGE_INTEGER available, PULARGE_INTEGER total, PULARGE_INTEGER free) {
    if (!realFreeSpace(folder, available, total, free)) return FALSE;
    if (available) available->QuadPart = bytesLeft;
    if (free) free->QuadPart = bytesLeft;
    return TRUE;
}

struct Patch {
    HMODULE module;
    void** slot;
    void* original;
};

// A module unloaded meanwhile has no slot to put back (another may even live there now).
bool StillLoaded(const Patch& patch) {
    HMODULE module = nullptr;
    return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(patch.slot), &module) &&
           module == patch.module;
}
std::vector<Patch> patches;

void Put(void** slot, void* value) {
    DWORD old = 0;
    VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &old);
    *slot = value;
    VirtualProtect(slot, sizeof(void*), old, &old);
}

// Points the module's imports of the two functions (by name, from any DLL) at ours.
void PatchImports(HMODULE module) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return;
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0) return;
    for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress); import->Name;
         ++import) {
        if (!import->OriginalFirstThunk) continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const char* name = reinterpret_cast<const char*>(
                reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name);
            void* replacement = nullptr;
            if (std::strcmp(name, "WriteFile") == 0)
                replacement = reinterpret_cast<void*>(&LimitedWriteFile);
            else if (std::strcmp(name, "GetDiskFreeSpaceExW") == 0)
                replacement = reinterpret_cast<void*>(&LimitedFreeSpace);
            if (!replacement) continue;
            auto** slot = reinterpret_cast<void**>(&slots->u1.Function);
            patches.push_back({module, slot, *slot});
            Put(slot, replacement);
        }
    }
}

}  // namespace

FullDisk::FullDisk(std::uint64_t left) {
    if (active) throw std::logic_error("FullDisk: one at a time");
    // kernel32's own entries may jump through its (patched) imports: take kernelbase's.
    HMODULE kernel = GetModuleHandleW(L"kernelbase.dll");
    if (!kernel) kernel = GetModuleHandleW(L"kernel32.dll");
    realWriteFile = reinterpret_cast<WriteFileProc>(reinterpret_cast<void*>(GetProcAddress(kernel, "WriteFile")));
    realFreeSpace =
        reinterpret_cast<FreeSpaceProc>(reinterpret_cast<void*>(GetProcAddress(kernel, "GetDiskFreeSpaceExW")));
    bytesLeft = left;
    active = true;
    std::vector<HMODULE> modules(1024);
    DWORD needed = 0;
    K32EnumProcessModules(GetCurrentProcess(), modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)),
                          &needed);
    modules.resize(std::min<size_t>(modules.size(), needed / sizeof(HMODULE)));
    for (HMODULE module : modules) PatchImports(module);
}

FullDisk::~FullDisk() {
    for (auto it = patches.rbegin(); it != patches.rend(); ++it)
        if (StillLoaded(*it)) Put(it->slot, it->original);
    patches.clear();
    active = false;
}

std::uint64_t FullDisk::BytesLeft() const { return bytesLeft; }

}  // namespace platform::testkit
