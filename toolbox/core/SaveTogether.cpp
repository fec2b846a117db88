#include "toolbox/core/SaveTogether.h"

#include "toolbox/core/Cp1252.h"

#include <cstdint>
#include <string_view>

namespace toolbox {
namespace {

// The record's first line: what tells a record of ours from a file of that name.
constexpr std::string_view kPlanHeader = "[Gemeinsames Speichern]";
constexpr std::string_view kTargetKey = "Datei=", kFreshKey = "Neu=", kEarlierKey = "Alt=";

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

// One target of a save, as its record names it.
struct Planned {
    std::wstring target;
    std::wstring fresh;  // the temporary file with the new content; empty: the target goes
    Check freshCheck;
    std::wstring earlier;  // the temporary copy of the content before; empty: there was no such file
    Check earlierCheck;
    bool freshUsed = false, earlierUsed = false;  // moved onto the target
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
        constexpr char kHex[] = "0123456789ABCDEF";
        std::string digits;
        for (auto code = static_cast<std::uint32_t>(c); code != 0 || digits.empty(); code >>= 4)
            digits.insert(digits.begin(), kHex[code & 0xF]);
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
            const std::size_t digit = std::string_view("0123456789ABCDEF").find(d);
            if (digit == std::string_view::npos) return std::nullopt;
            code = code << 4 | static_cast<std::uint32_t>(digit);
        }
        path += static_cast<wchar_t>(code);
        text.remove_prefix(close + 1);
    }
    return path;
}

// "<path>|<size>|<sum>", or nothing for no file.
std::string FileText(const std::wstring& path, const Check& check) {
    if (path.empty()) return {};
    constexpr char kHex[] = "0123456789abcdef";
    std::string sum(16, '0');
    for (int i = 15, shift = 0; i >= 0; --i, shift += 4) sum[i] = kHex[(check.sum >> shift) & 0xF];
    return PathText(path) + '|' + std::to_string(check.size) + '|' + sum;
}

bool FileFrom(std::string_view text, std::wstring& path, Check& check) {
    if (text.empty()) return true;
    const std::size_t second = text.rfind('|');
    const std::size_t first = second == std::string_view::npos || second == 0 ? second : text.rfind('|', second - 1);
    if (first == std::string_view::npos || second - first < 2 || text.size() - second != 17) return false;
    auto number = [](std::string_view digits, int base, std::uint64_t& value) {
        value = 0;
        for (char d : digits) {
            const std::size_t digit = std::string_view("0123456789abcdef").substr(0, base).find(d);
            if (digit == std::string_view::npos) return false;
            value = value * base + digit;
        }
        return true;
    };
    const auto decoded = PathFrom(text.substr(0, first));
    if (!decoded || decoded->empty() || !number(text.substr(first + 1, second - first - 1), 10, check.size) ||
        !number(text.substr(second + 1), 16, check.sum))
        return false;
    path = *decoded;
    return true;
}

std::string PlanText(const std::vector<Planned>& plan) {
    std::string text = std::string(kPlanHeader) + "\r\n";
    for (const Planned& p : plan) {
        text += std::string(kTargetKey) + PathText(p.target) + "\r\n";
        text += std::string(kFreshKey) + FileText(p.fresh, p.freshCheck) + "\r\n";
        text += std::string(kEarlierKey) + FileText(p.earlier, p.earlierCheck) + "\r\n";
    }
    return text;
}

bool IsPlan(std::string_view text) { return text.starts_with(std::string(kPlanHeader) + "\r\n"); }

std::optional<std::vector<Planned>> PlanFrom(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; !text.empty(); text.remove_prefix(end + 2)) {
        end = text.find("\r\n");
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(0, end));
    }
    if (lines.empty() || (lines.size() - 1) % 3 != 0) return std::nullopt;
    std::vector<Planned> plan((lines.size() - 1) / 3);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const std::string_view target = lines[1 + 3 * i], fresh = lines[2 + 3 * i], earlier = lines[3 + 3 * i];
        if (!target.starts_with(kTargetKey) || !fresh.starts_with(kFreshKey) || !earlier.starts_with(kEarlierKey))
            return std::nullopt;
        Planned& p = plan[i];
        const auto path = PathFrom(target.substr(kTargetKey.size()));
        if (!path || path->empty() || !FileFrom(fresh.substr(kFreshKey.size()), p.fresh, p.freshCheck) ||
            !FileFrom(earlier.substr(kEarlierKey.size()), p.earlier, p.earlierCheck))
            return std::nullopt;
        p.target = *path;
    }
    return plan;
}

// ---- files ----

// Removes a temporary file of ours, whatever attributes it was given.
void RemoveOurs(FileSystem& fs, const std::wstring& temporary) {
    if (!temporary.empty() && fs.Exists(temporary)) fs.RemoveOwn(temporary);
}

// The content in a temporary file of its own beside the target, with its attributes, flushed;
// its path goes to temporary.
bool Prepare(FileSystem& fs, const std::wstring& target, const std::string& bytes, unsigned attributes,
             std::wstring& temporary) {
    auto out = fs.CreateTemporaryFor(target, temporary);
    if (!out) return temporary.clear(), false;
    const bool written = out->Write(bytes.data(), bytes.size()) == bytes.size();
    if (out->Close() && written && (attributes == 0 || fs.SetAttributes(temporary, attributes))) return true;
    ErrorKept keep(fs);
    RemoveOurs(fs, temporary);
    temporary.clear();
    return false;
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

// Gives the target its new content (forward) or its earlier one.
bool Bring(FileSystem& fs, Planned& p, bool forward) {
    const std::wstring& from = forward ? p.fresh : p.earlier;
    if (!Put(fs, p.target, from)) return false;
    (forward ? p.freshUsed : p.earlierUsed) = !from.empty();
    return true;
}

// The temporary files of the plan that were not moved onto their targets.
void RemoveTemporaries(FileSystem& fs, const std::vector<Planned>& plan) {
    ErrorKept keep(fs);
    for (const Planned& p : plan) {
        if (!p.freshUsed) RemoveOurs(fs, p.fresh);
        if (!p.earlierUsed) RemoveOurs(fs, p.earlier);
    }
}

// The record, whole and flushed, under its name, which nothing else may have.
bool WritePlan(FileSystem& fs, const std::wstring& record, const std::vector<Planned>& plan) {
    std::wstring written;
    if (!Prepare(fs, record, PlanText(plan), 0, written)) return false;
    if (fs.Rename(written, record)) return true;
    ErrorKept keep(fs);
    if (fs.Exists(record)) keep.error = kErrorFileExists;
    RemoveOurs(fs, written);
    return false;
}

bool Matches(FileSystem& fs, const std::wstring& path, const Check& check) {
    const auto bytes = fs.ReadWhole(path);
    return bytes && CheckOf(*bytes) == check;
}

// How far a target is on its way to one of its contents, as a stopped save left it.
enum class Way { Done, Ready, Missing };

// The way to the content the temporary file (empty: no file) holds, the other one being left.
Way WayTo(FileSystem& fs, const std::wstring& target, const std::wstring& to, const Check& toCheck,
          const std::wstring& left, const Check& leftCheck) {
    if (to.empty()) {
        if (!fs.Exists(target)) return Way::Done;
        // Only the file that was, or that the save made, goes.
        return Matches(fs, target, left.empty() ? toCheck : leftCheck) ? Way::Ready : Way::Missing;
    }
    if (fs.Exists(to)) return Matches(fs, to, toCheck) ? Way::Ready : Way::Missing;
    return Matches(fs, target, toCheck) ? Way::Done : Way::Missing;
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
        bool ready = true;
        if (const auto attributes = fs.Attributes(change.path)) {
            auto bytes = (*attributes & kFolderAttribute) ? (fs.NoteError(kErrorAccessDenied), std::nullopt)
                                                          : fs.ReadWhole(change.path);
            ready = bytes && Prepare(fs, change.path, *bytes, *attributes, p.earlier);
            if (ready) p.earlierCheck = CheckOf(*bytes);
        }
        if (ready && change.bytes) {
            ready = Prepare(fs, change.path, *change.bytes, change.attributes, p.fresh);
            p.freshCheck = CheckOf(*change.bytes);
        }
        if (!ready) return fail([&] { result.failed = i; });
    }
    const std::wstring record = plan.empty() ? std::wstring() : SavePlanPathFor(plan.front().target);
    if (!plan.empty() && !WritePlan(fs, record, plan)) return fail([&] { result.planFailed = true; });

    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (Bring(fs, plan[i], true)) continue;
        ErrorKept keep(fs);
        result.failed = i;
        result.error = keep.error;
        for (std::size_t done = i; done-- > 0;)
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

MendResult MendStoppedSave(FileSystem& fs, const std::wstring& firstTarget) {
    const std::wstring record = SavePlanPathFor(firstTarget);
    if (!fs.IsFile(record)) return {};
    const auto text = fs.ReadWhole(record);
    if (!text) return {Mended::Failed, record, fs.LastError()};
    if (!IsPlan(*text)) return {};  // the user's file of that name
    auto plan = PlanFrom(*text);
    if (!plan) return {Mended::Failed, record, kErrorInvalidData};

    std::vector<Way> forward, back;
    for (const Planned& p : *plan) {
        forward.push_back(WayTo(fs, p.target, p.fresh, p.freshCheck, p.earlier, p.earlierCheck));
        back.push_back(WayTo(fs, p.target, p.earlier, p.earlierCheck, p.fresh, p.freshCheck));
    }
    auto missing = [](const std::vector<Way>& ways) {
        for (std::size_t i = 0; i < ways.size(); ++i)
            if (ways[i] == Way::Missing) return i;
        return ways.size();
    };
    const bool finish = missing(forward) == forward.size();
    if (!finish && missing(back) < back.size()) {
        // Neither way is open: the new content is missing, and so is the earlier one.
        const Planned& p = (*plan)[missing(forward)];
        const std::wstring& lost = p.fresh.empty() ? p.target : p.fresh;
        return {Mended::Failed, lost, fs.Exists(lost) ? kErrorInvalidData : kErrorFileNotFound};
    }
    const std::vector<Way>& ways = finish ? forward : back;
    for (std::size_t i = 0; i < plan->size(); ++i)
        if (ways[i] == Way::Ready && !Bring(fs, (*plan)[i], finish))
            return {Mended::Failed, (*plan)[i].target, fs.LastError()};
    RemoveTemporaries(fs, *plan);
    if (!fs.Delete(record)) return {Mended::Failed, record, fs.LastError()};
    return {finish ? Mended::Finished : Mended::PutBack, {}, 0};
}

}  // namespace toolbox
