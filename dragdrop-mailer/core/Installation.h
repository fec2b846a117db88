#pragma once
// Set-up mode's work: a copy of the program in a new folder of its own beside it, and a shortcut
// to that copy. What is half made when a step fails is taken away again.
#include "toolbox/core/FileSystem.h"

#include <functional>
#include <string>

namespace nuvick {

// A random number 0 <= r < 1 for the copy's folder name.
using Random = std::function<double()>;

// Writes shortcuts; the shell's goes through the system's shell links.
class LinkMaker {
public:
    virtual ~LinkMaker() = default;
    // The shortcut (a full path ending in ".lnk") starts the target without arguments; one of that
    // name is replaced. False when it cannot be written, with the cause in LastError.
    virtual bool CreateLink(const std::wstring& link, const std::wstring& target) = 0;
    // The system's code for why the last CreateLink failed (0 when not known).
    virtual unsigned long LastError() const = 0;
};

// The shortcut of that name in the folder (ending with a backslash); empty when the folder is
// not known.
std::wstring LinkPathIn(const std::wstring& folder, const std::wstring& linkName);

// True when something has the shortcut's name already: it leads to a copy of its own, with its
// own settings, so the user is asked before it is replaced.
bool LinkExists(toolbox::FileSystem& files, const std::wstring& link);

struct LinkedCopy {
    bool made = false;
    std::wstring folder{};  // the copy's folder, when made
    // When not made: the path the failure names (the folder when it could not be created, else
    // the shortcut) and the system's code for the first step that failed (0 when not known).
    std::wstring failedPath{};
    unsigned long error = 0;
};

// Draws folder names beside the program (programFolder ends with a backslash) until one is free,
// creates that folder, copies the program's executable into it and points the shortcut at the
// copy. When a step fails, the copy and the folder made for it are removed again.
LinkedCopy MakeLinkedCopy(toolbox::FileSystem& files, LinkMaker& links, const Random& random,
                          const std::wstring& programFolder, const std::wstring& exePath, const std::wstring& link);

}  // namespace nuvick
