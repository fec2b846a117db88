#pragma once
// The notification-area icons as the monitor sees them: one per watched drive, by id.
#include <string>

namespace kondra {

class TrayIcons {
public:
    virtual ~TrayIcons() = default;
    // image: one of the kImageCount pictures of the icon set (SpaceText.h).
    virtual void AddIcon(int id, int image, const std::wstring& tip) = 0;
    virtual void ModifyIcon(int id, int image, const std::wstring& tip) = 0;
    virtual void DeleteIcon(int id) = 0;
};

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Beep() = 0;
};

}  // namespace kondra
