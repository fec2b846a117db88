#pragma once

namespace toolbox {

// Left (or top) in twips that centres a window of the given extent on a screen of the given
// extent: the difference rounded to whole twips (halves to even), then halved toward zero.
int CenteredPosition(float screenExtent, float formExtent);

}  // namespace toolbox
