#include "file-splitter/core/RestoreJoin.h"

#include "file-splitter/core/RestoreTexts.h"
#include "platform/codes/MsgBoxCodes.h"
#include "toolbox/core/Paths.h"

#include <algorithm>

namespace trenzo {
namespace {

using namespace platform;

constexpr std::size_t kCopyBlock = 1 << 20;
constexpr int kPromptStyle = vbOKCancel | vbExclamation;

std::optional<std::uint32_t> Read32(std::string_view bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<std::uint16_t> Read16(std::string_view bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < 2) return std::nullopt;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

wchar_t Upper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

bool IsDeviceName(const std::wstring& name) {
    std::wstring base = name.substr(0, name.find(L'.'));
    while (!base.empty() && base.back() == L' ') base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(), Upper);
    if (base == L"CON" || base == L"PRN" || base == L"AUX" || base == L"NUL" || base == L"CLOCK$") return true;
    if (base.size() != 4 || !(base.starts_with(L"COM") || base.starts_with(L"LPT"))) return false;
    // Windows also reserves the ports with a superscript one, two or three.
    const wchar_t port = base[3];
    return (port >= L'0' && port <= L'9') || port == L'\u00B9' || port == L'\u00B2' || port == L'\u00B3';
}

constexpr std::wstring_view kNotInNames = L"\\/:*?\"<>|";

// A proposal for a name that cannot be used: each character a name cannot hold (a "?" stands
// for one the trailer's code page could not spell) becomes "_"; empty when that is no help.
std::wstring UsableName(std::wstring name) {
    for (wchar_t& c : name) {
        if (c < 32 || kNotInNames.find(c) != std::wstring_view::npos) c = L'_';
    }
    if (IsDeviceName(name)) name.insert(0, 1, L'_');
    return IsBareFileName(name) ? name : std::wstring();
}

}  // namespace

std::optional<std::size_t> ImageEnd(std::string_view program) {
    if (program.size() < 0x40 || program.substr(0, 2) != "MZ") return std::nullopt;
    const auto pe = Read32(program, 0x3C);
    if (!pe || *pe > program.size() || program.substr(*pe, 4) != std::string_view("PE\0\0", 4)) return std::nullopt;
    const std::size_t coff = *pe + 4;
    const auto sections = Read16(program, coff + 2);
    const auto optionalSize = Read16(program, coff + 16);
    const auto headersSize = Read32(program, coff + 20 + 60);
    if (!sections || !optionalSize || !headersSize) return std::nullopt;
    std::uint64_t end = *headersSize;
    const std::size_t table = coff + 20 + *optionalSize;
    for (std::size_t i = 0; i < *sections; ++i) {
        const auto size = Read32(program, table + i * 40 + 16);
        const auto start = Read32(program, table + i * 40 + 20);
        if (!size || !start) return std::nullopt;
        if (*size != 0) end = std::max<std::uint64_t>(end, std::uint64_t{*start} + *size);
    }
    // A symbol table left in by the linker lies behind the sections, its strings behind it.
    const auto symbols = Read32(program, coff + 8);
    const auto symbolCount = Read32(program, coff + 12);
    if (symbols && symbolCount && *symbols != 0) {
        const std::uint64_t strings = std::uint64_t{*symbols} + std::uint64_t{*symbolCount} * 18;
        if (strings > program.size()) return std::nullopt;
        const auto stringsSize = Read32(program, static_cast<std::size_t>(strings));
        end = std::max<std::uint64_t>(end, strings + (stringsSize ? *stringsSize : 0));
    }
    if (end > program.size()) return std::nullopt;
    return static_cast<std::size_t>(end);
}

bool IsBareFileName(const std::wstring& name) {
    if (name.empty() || name.size() > 255) return false;
    if (name.find_first_not_of(L". ") == std::wstring::npos) return false;
    for (wchar_t c : name) {
        if (c < 32 || kNotInNames.find(c) != std::wstring_view::npos) return false;
    }
    return !IsDeviceName(name);
}

std::optional<std::wstring> RestoreName(const Trailer& trailer) {
    if (IsBareFileName(trailer.storedName)) return trailer.storedName;
    if (IsBareFileName(trailer.commandName)) return trailer.commandName;
    return std::nullopt;
}

RestoreOutcome Joiner::Join(const Trailer& trailer, const std::wstring& diskRoot) {
    auto name = RestoreName(trailer);
    if (!name) name = AskName(trailer);
    if (!name) return RestoreOutcome::Cancelled;
    bool replace = false;
    std::wstring temporary;
    std::unique_ptr<OutputFile> out;
    while (!out) {
        if (!ChooseTarget(trailer, *name, replace)) return RestoreOutcome::Cancelled;
        out = files_.CreateTemporaryFor(target_, temporary);
        if (!out)
            events_.Ask(zulk::CannotCreate(target_.substr(0, target_.size() - name->size())), vbOKOnly | vbExclamation);
    }
    auto fail = [&](RestoreOutcome outcome) {
        out->Close();
        files_.Delete(temporary);
        return outcome;
    };
    std::uint64_t total = 0;
    for (int disk = 1; total < trailer.length; ++disk) {
        auto piece = InsertPiece(diskRoot, disk, trailer.length - total);
        if (!piece) return fail(RestoreOutcome::Cancelled);
        if (!CopyPiece(*piece, *out, temporary, PieceName(disk))) return fail(RestoreOutcome::Failed);
        total += piece->Length();
    }
    if (!out->Close()) {
        ReportWriteFailed(temporary);
        files_.Delete(temporary);
        return RestoreOutcome::Failed;
    }
    if (!(replace ? files_.Replace(temporary, target_) : files_.Rename(temporary, target_))) {
        events_.Ask(zulk::NotRenamed(target_), vbOKOnly | vbCritical);
        files_.Delete(temporary);
        return RestoreOutcome::Failed;
    }
    events_.Ask(zulk::Restored(target_), vbOKOnly | vbInformation);
    return RestoreOutcome::Restored;
}

std::optional<std::wstring> Joiner::AskName(const Trailer& trailer) {
    std::wstring refused = trailer.storedName;
    std::wstring proposal = UsableName(trailer.storedName);
    if (proposal.empty()) proposal = UsableName(trailer.commandName);
    for (;;) {
        auto typed = events_.AskName(zulk::BadName(refused), proposal);
        if (!typed || IsBareFileName(*typed)) return typed;
        refused = proposal = *typed;
    }
}

bool Joiner::ChooseTarget(const Trailer& trailer, const std::wstring& name, bool& replace) {
    std::wstring folder = trailer.folder;
    for (;;) {
        const auto chosen = events_.AskFolder(zulk::AskFolder(name), folder);
        if (!chosen) return false;
        folder = *chosen;
        if (!files_.IsFolder(folder)) {
            events_.Ask(zulk::NoFolder(folder), vbOKOnly | vbExclamation);
            continue;
        }
        target_ = toolbox::AddBackslash(folder) + name;
        replace = files_.Exists(target_);
        if (!replace || events_.Ask(zulk::AlreadyThere(target_), vbYesNo | vbQuestion | vbDefaultButton2) == vbYes)
            return true;
    }
}

std::unique_ptr<InputFile> Joiner::InsertPiece(const std::wstring& diskRoot, int disk, std::uint64_t room) {
    const std::wstring name = PieceName(disk);
    // The first disk is in the drive already: the program was started from it.
    if (disk > 1) {
        while (events_.Ask(zulk::InsertDisk(disk), kPromptStyle) != vbOK) {
            if (ConfirmCancel()) return nullptr;
        }
    }
    for (;;) {
        auto piece = files_.OpenRead(diskRoot + name);
        std::wstring problem;
        if (!piece) {
            problem = zulk::PieceMissing(name, disk);
        } else if (piece->Length() == 0 || piece->Length() > room) {
            problem = zulk::PieceForeign(name, disk);  // the total would overshoot the file
        } else {
            return piece;
        }
        piece.reset();
        while (events_.Ask(problem, kPromptStyle) != vbOK) {
            if (ConfirmCancel()) return nullptr;
        }
    }
}

bool Joiner::CopyPiece(InputFile& piece, OutputFile& out, const std::wstring& outPath, const std::wstring& name) {
    buffer_.resize(kCopyBlock);
    const std::uint64_t length = piece.Length();
    for (std::uint64_t done = 0; done < length;) {
        const auto block = static_cast<std::size_t>(std::min<std::uint64_t>(kCopyBlock, length - done));
        if (!piece.ReadAt(done, buffer_.data(), block)) {
            events_.Ask(zulk::PieceUnreadable(name), vbOKOnly | vbCritical);
            return false;
        }
        if (out.Write(buffer_.data(), block) != block) {
            ReportWriteFailed(outPath);
            return false;
        }
        done += block;
    }
    return true;
}

void Joiner::ReportWriteFailed(const std::wstring& path) {
    events_.Ask(zulk::WriteFailed(events_.Cause(files_.LastError(), path)), vbOKOnly | vbCritical);
}

bool Joiner::ConfirmCancel() {
    return events_.Ask(zulk::kCancelQuestion, vbYesNo | vbQuestion | vbDefaultButton2) == vbYes;
}

}  // namespace trenzo
