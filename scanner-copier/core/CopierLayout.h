#pragma once
// Where the window's controls go when it is resized; all sizes in twips.

namespace skovel {

struct Size {
    float width = 0;
    float height = 0;
};

struct Box {
    float left = 0, top = 0, width = 0, height = 0;
};

// The smallest window: 2.8 times the start button's width and 2.4 times its height, each
// rounded to a whole number. Returns the window's size enlarged to it where it is smaller.
Size EnforceMinimumSize(Size window, Size button);

// The tab strip within the window's inner area.
Box PlaceTabStrip(Size inner);

struct CopierPage {
    Box button;   // the start button in the bottom right corner
    Box counter;  // the copy counter above it, as wide as the button
    bool counterVisible;
    Box viewFrame;  // the frame around the view, left of the button
    Box helpText;   // the help page's rich-text box
};
// The copier page and the help page within a layer's inner size.
CopierPage PlaceCopierPage(Size layer, Size button, float counterHeight);

// Left and top that centre a control in the layer (not rounded).
Box CentreIn(Size layer, Size own);

}  // namespace skovel
