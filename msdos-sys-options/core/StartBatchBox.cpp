#include "msdos-sys-options/core/StartBatchBox.h"

#include "msdos-sys-options/core/ZuzzoBatch.h"

namespace vortel {

std::optional<StartBox> BoxToUntick(StartBox changed, bool ticked) {
    if (!ticked) return std::nullopt;
    return changed == StartBox::BootGUI ? StartBox::StartBatch : StartBox::BootGUI;
}

bool AutoexecContainsZuzzo(const Places& places) {
    if (!places.HasFile(kAutoexecPath, false)) return false;
    const auto autoexec = places.files->ReadWhole(places.Physical(kAutoexecPath));
    return autoexec && AutoexecContainsZuzzo(*autoexec);
}

bool StartBatchAtStart(bool planted, bool bootGui) { return planted && !bootGui; }

}  // namespace vortel
