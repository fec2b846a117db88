#include "dragdrop-mailer/core/Message.h"

#include "toolbox/core/Blanks.h"

namespace nuvick {

std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine) {
    std::vector<std::wstring> items;
    std::wstring item;
    bool inItem = false, quoted = false;
    for (size_t i = 0; i < commandLine.size(); ++i) {
        const wchar_t c = commandLine[i];
        if ((c == L' ' || c == L'\t') && !quoted) {
            if (inItem) items.push_back(item);
            item.clear();
            inItem = false;
            continue;
        }
        inItem = true;
        if (c == L'\\') {
            // Backslashes count only before a quote: 2n give n and a quote mark, 2n+1 give n and a quote.
            size_t run = 0;
            while (i + run < commandLine.size() && commandLine[i + run] == L'\\') ++run;
            if (i + run < commandLine.size() && commandLine[i + run] == L'"') {
                item.append(run / 2, L'\\');
                if (run % 2) item += L'"';
                i += run - (run % 2 ? 0 : 1);
            } else {
                item.append(run, L'\\');
                i += run - 1;
            }
        } else if (c == L'"') {
            // Two quotes inside a quoted part give one.
            if (quoted && i + 1 < commandLine.size() && commandLine[i + 1] == L'"') {
                item += L'"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else {
            item += c;
        }
    }
    if (inItem) items.push_back(item);
    return items;
}

AttachmentPlan PlanAttachments(const std::vector<std::wstring>& items,
                               const std::function<ItemFacts(const std::wstring&)>& inspect) {
    AttachmentPlan plan;
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemFacts facts = inspect(items[i]);
        if (!facts.plainFile) {
            plan.refusals.push_back(facts.foundName);
            continue;
        }
        const auto slash = items[i].find_last_of(L"\\/");
        const std::wstring name = facts.foundName.empty()
                                      ? (slash == std::wstring::npos ? items[i] : items[i].substr(slash + 1))
                                      : facts.foundName;
        plan.attachments.push_back({static_cast<int>(plan.attachments.size()), items[i], name});
        plan.listText += std::to_wstring(i + 1) + L": " + name;
        if (i + 1 < items.size()) plan.listText += L"\r\n";
    }
    return plan;
}

bool SendEnabled(const std::wstring& name, const std::wstring& address) {
    return !toolbox::TrimBlanks(address + name).empty();
}

RecipientPlan PlanRecipient(const std::wstring& name, const std::wstring& address) {
    const std::wstring n = toolbox::TrimBlanks(name), a = toolbox::TrimBlanks(address);
    if (n.empty()) return {a, {}, false};
    return {n, a, a.empty()};
}

}  // namespace nuvick
