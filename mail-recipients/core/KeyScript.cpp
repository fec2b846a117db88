#include "mail-recipients/core/KeyScript.h"

#include "toolbox/core/Digits.h"
#include "toolbox/core/TextCase.h"

#include <algorithm>

namespace brevix {
namespace {

struct NamedKey {
    const wchar_t* name;
    uint16_t code;
};

constexpr NamedKey kNamedKeys[] = {
    {L"BACKSPACE", vk::Back},   {L"BS", vk::Back},           {L"BKSP", vk::Back},  {L"BREAK", vk::Cancel},
    {L"CAPSLOCK", vk::Capital}, {L"DELETE", vk::Delete},     {L"DEL", vk::Delete}, {L"DOWN", vk::Down},
    {L"END", vk::End},          {L"ENTER", vk::Return},      {L"ESC", vk::Escape}, {L"HELP", vk::Help},
    {L"HOME", vk::Home},        {L"INSERT", vk::Insert},     {L"INS", vk::Insert}, {L"LEFT", vk::Left},
    {L"NUMLOCK", vk::NumLock},  {L"PGDN", vk::Next},         {L"PGUP", vk::Prior}, {L"PRTSC", vk::Snapshot},
    {L"RIGHT", vk::Right},      {L"SCROLLLOCK", vk::Scroll}, {L"TAB", vk::Tab},    {L"UP", vk::Up},
};
constexpr int kFunctionKeys = 16;
constexpr size_t kMaxCountDigits = 5;
// Each group is parsed one level deeper on the stack: a script nested deeper is refused.
constexpr int kMaxGroupDepth = 100;

bool IsModifier(wchar_t c) { return c == L'+' || c == L'^' || c == L'%'; }

uint16_t ModifierKey(wchar_t c) { return c == L'+' ? vk::Shift : c == L'^' ? vk::Control : vk::Menu; }

std::optional<uint16_t> NamedKeyCode(const std::wstring& name) {
    const std::wstring upper = toolbox::ToUpper(name);
    for (const auto& key : kNamedKeys)
        if (upper == key.name) return key.code;
    if (upper.size() >= 2 && upper.size() <= 3 && upper[0] == L'F') {
        int n = 0;
        for (size_t i = 1; i < upper.size(); ++i) {
            if (!toolbox::IsAsciiDigit(upper[i])) return std::nullopt;
            n = n * 10 + (upper[i] - L'0');
        }
        if (n >= 1 && n <= kFunctionKeys && upper[1] != L'0') return static_cast<uint16_t>(vk::F1 + n - 1);
    }
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(std::wstring_view s) : s_(s) {}

    ParsedKeys Run() {
        ParsedKeys result;
        if (!Sequence(0)) {
            result.error = KeyScriptError{pos_};
            return result;
        }
        result.strokes = std::move(out_);
        return result;
    }

private:
    // Items up to the end of the script, or up to the ")" that closes a group (depth > 0).
    bool Sequence(int depth) {
        while (pos_ < s_.size()) {
            if (s_[pos_] == L')') {
                if (depth == 0) return false;
                ++pos_;
                return true;
            }
            if (!Item()) return false;
        }
        return depth == 0;  // a group left open
    }

    // Modifiers, then one key or a group, which they hold down.
    bool Item() {
        std::vector<uint16_t> held;
        while (pos_ < s_.size() && IsModifier(s_[pos_])) {
            const uint16_t key = ModifierKey(s_[pos_]);
            if (IsHeld(key) || std::find(held.begin(), held.end(), key) != held.end()) return false;
            held.push_back(key);
            ++pos_;
        }
        if (pos_ >= s_.size() || s_[pos_] == L')') return held.empty();
        for (uint16_t key : held) {
            out_.push_back({KeyStroke::Down, key});
            holding_.push_back(key);
        }
        if (!Atom()) return false;
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            out_.push_back({KeyStroke::Up, *it});
            holding_.pop_back();
        }
        return true;
    }

    bool Atom() {
        const wchar_t c = s_[pos_];
        if (c == L'(') {
            if (depth_ == kMaxGroupDepth) return false;
            ++pos_;
            ++depth_;
            const bool closed = Sequence(depth_);
            --depth_;
            return closed;
        }
        if (c == L'{') return Braces();
        if (c == L'}') return false;
        ++pos_;
        if (c == L'~')
            Press(vk::Return);
        else
            out_.push_back({KeyStroke::Char, static_cast<uint16_t>(c)});
        return true;
    }

    // "{name}" or "{name count}"; the first character after "{" may itself be "}".
    bool Braces() {
        const size_t open = pos_;
        const size_t close = s_.find(L'}', open + 2);
        if (open + 1 >= s_.size() || close == std::wstring_view::npos) return false;
        std::wstring content(s_.substr(open + 1, close - open - 1));
        int count = 1;
        const size_t blank = content.rfind(L' ');
        if (content.size() > 1 && blank != std::wstring::npos && blank > 0) {
            const std::wstring digits = content.substr(blank + 1);
            if (digits.empty() || digits.size() > kMaxCountDigits) return false;
            count = 0;
            for (wchar_t d : digits) {
                if (!toolbox::IsAsciiDigit(d)) return false;
                count = count * 10 + (d - L'0');
            }
            content.resize(blank);
        }
        if (content.size() == 1) {
            for (int i = 0; i < count; ++i) out_.push_back({KeyStroke::Char, static_cast<uint16_t>(content[0])});
        } else {
            const auto code = NamedKeyCode(content);
            if (!code) return false;
            for (int i = 0; i < count; ++i) Press(*code);
        }
        pos_ = close + 1;
        return true;
    }

    void Press(uint16_t code) {
        out_.push_back({KeyStroke::Down, code});
        out_.push_back({KeyStroke::Up, code});
    }

    bool IsHeld(uint16_t key) const { return std::find(holding_.begin(), holding_.end(), key) != holding_.end(); }

    std::wstring_view s_;
    size_t pos_ = 0;
    int depth_ = 0;  // groups open at pos_
    std::vector<KeyStroke> out_;
    std::vector<uint16_t> holding_;
};

}  // namespace

ParsedKeys ParseKeyScript(std::wstring_view script) { return Parser(script).Run(); }

std::wstring EscapeKeyText(std::wstring_view text) {
    static constexpr std::wstring_view kSpecial = L"+^%~(){}[]";
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        if (kSpecial.find(c) != std::wstring_view::npos) {
            out += L'{';
            out += c;
            out += L'}';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace brevix
