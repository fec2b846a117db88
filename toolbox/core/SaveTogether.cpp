#include "toolbox/core/SaveTogether.h"

#include "platform/files/TemporaryName.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/core/TextCase.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace toolbox {
namespace {

// The record's first line: what tells a record of ours from a file of that name.
constexpr std::string_view kPlanHeader = "[Gemeinsames Speichern]";
constexpr std::string_view kTargetKey = "Datei=", kFreshKey = "Neu=", kEarlierKey = "Alt=", kEndKey = "Ende=";
constexpr std::string_view kHexDigits = "0123456789abcdef", kPathHexDigits = "0123456789ABCDEF";

// The attributes a content carries that a target is given back and compared by (the archive bit
// comes with every write).
constexpr unsigned kKeptAttributes = kReadOnly | kHidden | kSystem;

// The size and a checksum (FNV-1a) of a content: what tells a complete file from a damaged one.
struct Check {
    std::uint64_t size = 0;
    std::uint64_t sum = 0;
    bool operator==(const Check&) const = default;
};

Check CheckOf(std::string_view bytes) {
    std::uint64_t sum = 0xCBF29CE484222325u;
    for (unsigned char b : bytes) sum = (sum ^ b) * 0x100000001B3u;
    return {bytes.size(), sum};
}

// One of a target's two contents.
struct Content {
    std::wstring copy;  // the temporary file that holds it; empty: no file (none before, or the target goes)
    Check check;
    unsigned attributes = 0;  // what the target carries with it
};

// One target of a save, as its record names it.
struct Planned {
    std::wstring target;
    Content fresh, earlier;
};

// ---- the record's text: Windows-1252 lines, a character the code page lacks as "<hex>" ----

std::string PathText(const std::wstring& path) {
    std::string text;
    for (wchar_t c : path) {
        const std::string byte = ToCp1252(std::wstring_view(&c, 1));
        if (c != L'<' && FromCp1252(byte)[0] == c) {
            text += byte;
            continue;
        }
        std::string digits;
        for (auto code = static_cast<std::uint32_t>(c); code != 0 || digits.empty(); code >>= 4)
            digits.insert(digits.begin(), kPathHexDigits[code & 0xF]);
        text += '<' + digits + '>';
    }
    return text;
}

std::optional<std::wstring> PathFrom(std::string_view text) {
    std::wstring path;
    while (!text.empty()) {
        const std::size_t open = text.find('<');
        path += FromCp1252(text.substr(0, open));
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos || close == open + 1 || close - open > 9) return std::nullopt;
        std::uint32_t code = 0;
        for (char d : text.substr(open + 1, close - open - 1)) {
            const std::size_t digit = kPathHexDigits.find(d);
            if (digit == std::string_view::npos) return std::nullopt;
            code = code << 4 | static_cast<std::uint32_t>(digit);
        }
        path += static_cast<wchar_t>(code);
        text.remove_prefix(close + 1);
    }
    return path;
}

std::string SumText(std::uint64_t sum) {
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, sum >>= 4) text[i] = kHexDigits[sum & 0xF];
    return text;
}

// A number in decimal (base 10) or as SumText writes it (base 16); nothing for any other text.
std::optional<std::uint64_t> NumberFrom(std::string_view digits, unsigned base) {
    if (digits.empty() || digits.size() > (base == 16 ? 16u : 19u)) return std::nullopt;
    std::uint64_t value = 0;
    for (char d : digits) {
        const std::size_t digit = kHexDigits.substr(0, base).find(d);
        if (digit == std::string_view::npos) return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

// The text split at its last separators into count fields; nothing when it has fewer.
std::optional<std::vector<std::string_view>> FieldsFrom(std::string_view text, std::size_t count) {
    std::vector<std::string_view> fields(count);
    for (std::size_t i = count - 1; i > 0; --i) {
        const std::size_t bar = text.rfind('|');
        if (bar == std::string_view::npos) return std::nullopt;
        fields[i] = text.substr(bar + 1);
        text = text.substr(0, bar);
    }
    fields[0] = text;
    return fields;
}

// "<path>|<size>|<sum>|<attributes>", or nothing for no file.
std::string ContentText(const Content& content) {
    if (content.copy.empty()) return {};
    return PathText(content.copy) + '|' + std::to_string(content.check.size) + '|' + SumText(content.check.sum) + '|' +
           std::to_string(content.attributes);
}

bool ContentFrom(std::string_view text, Content& content) {
    if (text.empty()) return true;
    const auto fields = FieldsFrom(text, 4);
    if (!fields) return false;
    const auto path = PathFrom((*fields)[0]);
    const auto size = NumberFrom((*fields)[1], 10), sum = NumberFrom((*fields)[2], 16),
               attributes = NumberFrom((*fields)[3], 10);
    if (!path || path->empty() || !size || !sum || (*fields)[2].size() != 16 || !attributes ||
        *attributes > 0xFFFFFFFFu)
        return false;
    content = {*path, {*size, *sum}, static_cast<unsigned>(*attributes)};
    return true;
}

// The lines of the targets, then an end line with their number and the checksum of all before it:
// a record is whole only when it says so.
std::string PlanText(const std::vector<Planned>& plan) {
    std::string text = std::string(kPlanHeader) + "\r\n";
    for (const Planned& p : plan) {
        text += std::string(kTargetKey) + PathText(p.target) + "\r\n";
        text += std::string(kFreshKey) + ContentText(p.fresh) + "\r\n";
        text += std::string(kEarlierKey) + ContentText(p.earlier) + "\r\n";
    }
    return text + std::string(kEndKey) + std::to_string(plan.size()) + '|' + SumText(CheckOf(text).sum) + "\r\n";
}

bool IsPlan(std::string_view text) { return text.starts_with(std::string(kPlanHeader) + "\r\n"); }

// The targets of a whole record; nothing for a record that is cut or damaged.
std::optional<std::vector<Planned>> PlanFrom(std::string_view text) {
    const std::string_view whole = text;
    std::vector<std::string_view> lines;
    for (std::size_t end; !text.empty(); text.remove_prefix(end + 2)) {
        end = text.find("\r\n");
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(0, end));
    }
    if (lines.size() < 5 || (lines.size() - 2) % 3 != 0 || !lines.back().starts_with(kEndKey)) return std::nullopt;
    const auto end = FieldsFrom(lines.back().substr(kEndKey.size()), 2);
    std::vector<Planned> plan((lines.size() - 2) / 3);
    const std::size_t endLine = whole.size() - lines.back().size() - 2;
    if (!end || NumberFrom((*end)[0], 10) != plan.size() || (*end)[1] != SumText(CheckOf(whole.substr(0, endLine)).sum))
        return std::nullopt;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const std::string_view target = lines[1 + 3 * i], fresh = lines[2 + 3 * i], earlier = lines[3 + 3 * i];
        if (!target.starts_with(kTargetKey) || !fresh.starts_with(kFreshKey) || !earlier.starts_with(kEarlierKey))
            return std::nullopt;
        Planned& p = plan[i];
        const auto path = PathFrom(target.substr(kTargetKey.size()));
        if (!path || path->empty() || !ContentFrom(fresh.substr(kFreshKey.size()), p.fresh) ||
            !ContentFrom(earlier.substr(kEarlierKey.size()), p.earlier))
            return std::nullopt;
        p.target = *path;
    }
    return plan;
}

// Whether the record is one of a save of these targets: each target one of them, once, the first
// the one the record lies beside, and every temporary file beside its own target under the
// temporary files' name.
bool IsOurs(const std::vector<Planned>& plan, const std::vector<std::wstring>& targets) {
    std::vector<std::wstring> allowed, seen;
    for (const std::wstring& target : targets) allowed.push_back(FoldCase(target));
    for (const Planned& p : plan) {
        const std::wstring target = FoldCase(p.target);
        if (std::find(allowed.begin(), allowed.end(), target) == allowed.end() ||
            std::find(seen.begin(), seen.end(), target) != seen.end())
            return false;
        seen.push_back(target);
        for (const Content* c : {&p.fresh, &p.earlier})
            if (!c->copy.empty() && !platform::IsTemporaryPathFor(p.target, c->copy)) return false;
        if (!p.fresh.copy.empty() && p.fresh.copy == p.earlier.copy) return false;
    }
    return seen.front() == allowed.front();
}

// ---- files ----

// Removes a temporary file that this save has just made, whatever attributes it was given.
void RemoveOurs(FileSystem& fs, const std::wstring& temporary) {
    if (!temporary.empty() && fs.Exists(temporary)) fs.RemoveOwn(temporary);
}

// The content in a temporary file of its own beside the target, flushed; its path goes to
// temporary (on failure the name it tried, the file gone again).
bool Prepare(FileSystem& fs, const std::wstring& target, const std::string& bytes, std::wstring& temporary) {
    auto out = fs.CreateTemporaryFor(target, temporary);
    if (!out) return false;
    const bool written = out->Write(bytes.data(), bytes.size()) == bytes.size();
    if (out->Close() && written) return true;
    ErrorKept keep(fs);
    RemoveOurs(fs, temporary);
    return false;
}

bool Holds(FileSystem& fs, const std::wstring& path, const Check& check) {
    const auto bytes = fs.ReadWhole(path);
    return bytes && CheckOf(*bytes) == check;
}

// A temporary file counts only while it holds the content the record names.
bool Ready(FileSystem& fs, const Content& content) {
    return !content.copy.empty() && fs.IsFile(content.copy) && Holds(fs, content.copy, content.check);
}

// Which of its two contents a target holds now: both when they are alike, neither when it was
// changed. Nothing when it cannot be read.
struct Holding {
    bool fresh = false, earlier = false;
    unsigned attributes = 0;
};

std::optional<Holding> HoldingOf(FileSystem& fs, const Planned& p) {
    const auto attributes = fs.Attributes(p.target);
    if (!attributes) return Holding{p.fresh.copy.empty(), p.earlier.copy.empty(), 0};
    if (*attributes & kFolderAttribute) return Holding{};
    const auto bytes = fs.ReadWhole(p.target);
    if (!bytes) return std::nullopt;
    const Check now = CheckOf(*bytes);
    return Holding{!p.fresh.copy.empty() && now == p.fresh.check, !p.earlier.copy.empty() && now == p.earlier.check,
                   *attributes};
}

// Whether the target is at the content (the new one when forward), attributes too.
bool IsAt(const Planned& p, const Holding& holding, bool forward) {
    const Content& to = forward ? p.fresh : p.earlier;
    return (forward ? holding.fresh : holding.earlier) &&
           (to.copy.empty() || (holding.attributes & kKeptAttributes) == (to.attributes & kKeptAttributes));
}

// Replaces the target by the temporary file, or deletes it when there is none. A read-only
// target loses the attribute just before and gets it back when that fails.
bool Put(FileSystem& fs, const std::wstring& target, const std::wstring& temporary) {
    const auto attributes = fs.Attributes(target);
    if (!attributes) return temporary.empty() || fs.Replace(temporary, target);
    const bool readOnly = (*attributes & kReadOnly) != 0;
    if (readOnly && !fs.SetAttributes(target, *attributes & ~kReadOnly)) return false;
    if (temporary.empty() ? fs.Delete(target) : fs.Replace(temporary, target)) return true;
    ErrorKept keep(fs);
    if (readOnly) fs.SetAttributes(target, *attributes);
    return false;
}

// Gives the target its new content (forward) or its earlier one, with that content's attributes;
// only while it holds one of the two (kErrorInvalidData: it was changed). replaced tells whether
// its content was replaced.
bool Bring(FileSystem& fs, const Planned& p, bool forward, bool* replaced = nullptr) {
    const auto holding = HoldingOf(fs, p);
    if (!holding) return false;
    const Content& to = forward ? p.fresh : p.earlier;
    if (!(forward ? holding->fresh : holding->earlier)) {
        if (!(forward ? holding->earlier : holding->fresh)) return fs.NoteError(kErrorInvalidData);
        if (!Put(fs, p.target, to.copy)) return false;
        if (replaced) *replaced = true;
    }
    if (to.copy.empty()) return true;
    const auto now = fs.Attributes(p.target);
    return (now && (*now & kKeptAttributes) == (to.attributes & kKeptAttributes)) ||
           fs.SetAttributes(p.target, to.attributes & ~kFolderAttribute);
}

// The temporary files of the plan that were not moved onto their targets and still hold their
// contents.
void RemoveTemporaries(FileSystem& fs, const std::vector<Planned>& plan) {
    ErrorKept keep(fs);
    for (const Planned& p : plan)
        for (const Content* c : {&p.fresh, &p.earlier})
            if (Ready(fs, *c)) fs.RemoveOwn(c->copy);
}

// The record, whole and flushed, under its name, which nothing else may have.
bool WritePlan(FileSystem& fs, const std::wstring& record, const std::vector<Planned>& plan) {
    std::wstring written;
    if (!Prepare(fs, record, PlanText(plan), written)) return false;
    if (fs.Rename(written, record)) return true;
    ErrorKept keep(fs);
    if (fs.Exists(record)) keep.error = kErrorFileExists;
    RemoveOurs(fs, written);
    return false;
}

MendResult Outcome(Mended outcome, const std::wstring& file = {}, unsigned long error = 0) {
    MendResult result;
    result.outcome = outcome;
    result.file = file;
    result.error = error;
    return result;
}

ContentPlace PlaceOf(FileSystem& fs, const Content& content) {
    if (content.copy.empty()) return {ContentPlace::Kind::NoFile, {}};
    if (Ready(fs, content)) return {ContentPlace::Kind::Copy, content.copy};
    return {};
}

}  // namespace

std::wstring SavePlanPathFor(const std::wstring& firstTarget) {
    const std::size_t name = firstTarget.find_last_of(L"\\/:") + 1;  // npos + 1 is 0
    return firstTarget.substr(0, name) + L'~' + firstTarget.substr(name) + L".plan";
}

SaveTogetherResult SaveTogether(FileSystem& fs, const std::vector<FileChange>& changes) {
    SaveTogetherResult result;
    std::vector<Planned> plan(changes.size());
    auto fail = [&](auto mark) {
        ErrorKept keep(fs);
        mark();
        RemoveTemporaries(fs, plan);
        result.error = keep.error;
        return result;
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const FileChange& change = changes[i];
        Planned& p = plan[i];
        p.target = change.path;
        auto prepared = [&](const std::string& bytes, Content& content) {
            if (Prepare(fs, change.path, bytes, content.copy)) return true;
            result.errorFile = std::exchange(content.copy, {});
            return false;
        };
        bool ready = true;
        if (const auto attributes = fs.Attributes(change.path)) {
            auto bytes = (*attributes & kFolderAttribute) ? (fs.NoteError(kErrorAccessDenied), std::nullopt)
                                                          : fs.ReadWhole(change.path);
            if (!bytes) result.errorFile = change.path;
            ready = bytes && prepared(*bytes, p.earlier);
            if (ready) p.earlier = {p.earlier.copy, CheckOf(*bytes), *attributes};
        }
        if (ready && change.bytes) {
            ready = prepared(*change.bytes, p.fresh);
            p.fresh = {p.fresh.copy, CheckOf(*change.bytes), change.attributes};
        }
        if (!ready) return fail([&] { result.failed = i; });
    }
    const std::wstring record = plan.empty() ? std::wstring() : SavePlanPathFor(plan.front().target);
    if (!plan.empty() && !WritePlan(fs, record, plan)) return fail([&] { result.planFailed = true; });

    for (std::size_t i = 0; i < plan.size(); ++i) {
        bool replaced = false;
        if (Bring(fs, plan[i], true, &replaced)) continue;
        ErrorKept keep(fs);
        result.failed = i;
        result.error = keep.error;
        result.errorFile = plan[i].target;
        // The failed one too when it took its new content without its attributes.
        for (std::size_t done = replaced ? i + 1 : i; done-- > 0;)
            if (!Bring(fs, plan[done], false)) result.notPutBack.insert(result.notPutBack.begin(), done);
        // What could not be put back is the next start's to mend, by the record.
        if (!result.notPutBack.empty()) return result;
        break;
    }
    RemoveTemporaries(fs, plan);
    if (!record.empty()) {
        ErrorKept keep(fs);
        fs.Delete(record);
    }
    return result;
}

MendResult MendStoppedSave(FileSystem& fs, const std::vector<std::wstring>& targets) {
    if (targets.empty()) return Outcome(Mended::Nothing);
    const std::wstring record = SavePlanPathFor(targets.front());
    auto failed = [&](const std::wstring& file) { return Outcome(Mended::Failed, file, fs.LastError()); };
    if (!fs.IsFile(record)) return Outcome(Mended::Nothing);
    const auto text = fs.ReadWhole(record);
    if (!text) return failed(record);
    if (!IsPlan(*text)) return Outcome(Mended::Nothing);  // the user's file of that name
    const auto plan = PlanFrom(*text);
    if (!plan) return Outcome(Mended::Damaged, record);
    if (!IsOurs(*plan, targets)) return Outcome(Mended::Foreign, record);

    std::vector<Holding> holdings;
    for (const Planned& p : *plan) {
        const auto holding = HoldingOf(fs, p);
        if (!holding) return failed(p.target);
        if (!holding->fresh && !holding->earlier) {
            MendResult changed = Outcome(Mended::Changed, p.target);
            changed.earlier = PlaceOf(fs, p.earlier);
            changed.fresh = PlaceOf(fs, p.fresh);
            return changed;
        }
        holdings.push_back(*holding);
    }
    // The record of a save that ended, but could not remove it: nothing to tell.
    bool temporaries = false, allNew = true, allEarlier = true;
    for (std::size_t i = 0; i < plan->size(); ++i) {
        const Planned& p = (*plan)[i];
        temporaries = temporaries || Ready(fs, p.fresh) || Ready(fs, p.earlier);
        allNew = allNew && IsAt(p, holdings[i], true);
        allEarlier = allEarlier && IsAt(p, holdings[i], false);
    }
    if (!temporaries && (allNew || allEarlier)) return fs.Delete(record) ? Outcome(Mended::Nothing) : failed(record);

    // A way is open when every target holds the content or its temporary file is ready.
    auto blocked = [&](bool forward) {
        for (std::size_t i = 0; i < plan->size(); ++i) {
            const Content& to = forward ? (*plan)[i].fresh : (*plan)[i].earlier;
            if (!(forward ? holdings[i].fresh : holdings[i].earlier) && !to.copy.empty() && !Ready(fs, to)) return i;
        }
        return plan->size();
    };
    const bool finish = blocked(true) == plan->size();
    if (!finish && blocked(false) < plan->size()) {
        // Neither way is open: a new content is missing, and so is an earlier one.
        const std::wstring& lost = (*plan)[blocked(true)].fresh.copy;
        return Outcome(Mended::Failed, lost, fs.Exists(lost) ? kErrorInvalidData : kErrorFileNotFound);
    }
    for (const Planned& p : *plan)
        if (!Bring(fs, p, finish)) return failed(p.target);
    RemoveTemporaries(fs, *plan);
    if (!fs.Delete(record)) return failed(record);
    return Outcome(finish ? Mended::Finished : Mended::PutBack);
}

}  // namespace toolbox
