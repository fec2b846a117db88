#pragma once
// What sets the two builds of the scanning desk apart: one window, one workflow, and these
// switches. The Windows 98 build chooses its printer and stores its choices; the Windows 95
// build faxes to a fixed printer and starts with fixed options.
#include "scanning-desk/core/Texts.h"
#include "toolbox/core/AboutText.h"

#include <string>

namespace dubrin {

enum class ZoomLabelStyle {
    WholePercent,  // "Zoom (66%):"
    FullNumber,    // "Zoom (66,66667%):" with the locale's decimal separator
};

struct DeskBuild {
    const wchar_t* title;            // window title; also the settings section and the boxes' title
    toolbox::ProgramAbout about;     // the 98 build's box has support and web lines, the 95 build's the plain one
    bool printerList;                // the printer frame, the "no printer" check and the chosen fax printer
    const wchar_t* fixedFaxPrinter;  // the fax printer without a list (driver and port empty)
    bool storesSettings;             // options and the rescan notice are stored
    bool pageMenu;                   // the right-button menu with rescan and delete
    bool enablesByPages;             // ChkConditions: view, fax, zoom and thumbnails follow the page count
    bool setsThumbnailSize;          // 60 x 85 thumbnails
    int scannerP14;                  // the scanner's start setting 14
    bool savesAfterScan;             // the document is saved into the work file after each scan
    ZoomLabelStyle zoomLabel;
};

inline constexpr DeskBuild kDubrin98{
    .title = kTitle98,
    .about = {.title = kTitle98,
              .description = kAboutText,
              .years = kAboutYears98,
              .form = toolbox::AboutForm::Support,
              .contact = {.mailIndent = 29, .mailbox = toolbox::kAuthorMail}},
    .printerList = true,
    .fixedFaxPrinter = L"",
    .storesSettings = true,
    .pageMenu = true,
    .enablesByPages = true,
    .setsThumbnailSize = true,
    .scannerP14 = 1,
    .savesAfterScan = true,
    .zoomLabel = ZoomLabelStyle::WholePercent,
};

inline constexpr DeskBuild kDubrin95{
    .title = kTitle95,
    .about = {.title = kAboutTitle95, .description = kAboutText, .years = kAboutYears95},
    .printerList = false,
    .fixedFaxPrinter = L"Microsoft Fax",
    .storesSettings = false,
    .pageMenu = false,
    .enablesByPages = false,
    .setsThumbnailSize = false,
    .scannerP14 = 5,
    .savesAfterScan = false,
    .zoomLabel = ZoomLabelStyle::FullNumber,
};

}  // namespace dubrin
