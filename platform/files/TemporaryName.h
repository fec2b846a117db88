#pragma once
// The name of a temporary file beside its target: plain C++, for the cores too.
#include <string>

namespace platform {

// A temporary file beside a target: "~<name>.<unique>.neu" in the target's folder. The unique
// part keeps the temporary files of several writers and runs apart, so a writer never meets a
// file of that name that it did not make itself.
std::wstring TemporaryPathFor(const std::wstring& target, const std::wstring& unique);
// Whether the path is that of a temporary file beside the target: TemporaryPathFor with a unique
// part as UniqueTemporaryPart makes them, spelled as the target is.
bool IsTemporaryPathFor(const std::wstring& target, const std::wstring& path);
// A unique part for TemporaryPathFor: eight hexadecimal digits, different at each call.
std::wstring UniqueTemporaryPart();

// How often a name that another file has is passed over before the creation counts as failed.
inline constexpr int kTemporaryNameAttempts = 16;

// Makes a file under a fresh temporary name beside the target (path names it) until a name is
// free: make(path) gives what it made, false when it failed; taken(path) tells whether that failure
// was another file's having the name, which is then left as it is. What the last attempt made
// comes back.
template <class Make, class Taken>
auto MakeUnderFreshName(const std::wstring& target, std::wstring& path, Make make, Taken taken) {
    for (int attempt = 1;; ++attempt) {
        path = TemporaryPathFor(target, UniqueTemporaryPart());
        auto made = make(path);
        if (made || attempt == kTemporaryNameAttempts || !taken(path)) return made;
    }
}

}  // namespace platform
