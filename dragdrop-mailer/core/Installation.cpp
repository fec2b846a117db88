#include "dragdrop-mailer/core/Installation.h"

#include "dragdrop-mailer/core/Setup.h"

namespace nuvick {

std::wstring LinkPathIn(const std::wstring& folder, const std::wstring& linkName) {
    return folder.empty() ? folder : folder + linkName + L".lnk";
}

bool LinkExists(toolbox::FileSystem& files, const std::wstring& link) { return !link.empty() && files.Exists(link); }

LinkedCopy MakeLinkedCopy(toolbox::FileSystem& files, LinkMaker& links, const Random& random,
                          const std::wstring& programFolder, const std::wstring& exePath, const std::wstring& link) {
    std::wstring folder;
    do folder = programFolder + CopyFolderName(random());
    while (files.Exists(folder));

    const std::wstring copy = folder + L"\\" + exePath.substr(exePath.find_last_of(L'\\') + 1);
    const bool folderMade = files.CreateFolder(folder);
    const bool copied = folderMade && files.CopyToNew(exePath, copy);
    const bool linked = copied && !link.empty() && links.CreateLink(link, copy);
    if (linked) return {.made = true, .folder = folder};
    // Why the step that failed did so, taken before the clean-up can change it.
    const unsigned long error = !copied ? files.LastError() : link.empty() ? 0 : links.LastError();
    if (copied) files.RemoveOwn(copy);  // read-only too, as the program may be
    if (folderMade) files.RemoveFolder(folder);
    return {.failedPath = folderMade ? link : folder, .error = error};
}

}  // namespace nuvick
