#pragma once
#include "platform/codes/MsgBoxCodes.h"

#include <string>

namespace toolbox {

// The author's contact data shown in every about box.
inline constexpr const wchar_t* kAuthorName = L"Brisko Falmer";
inline constexpr const wchar_t* kAuthorMail = L"brisko.falmer@example.invalid";
inline constexpr const wchar_t* kSupportMail = L"support@example.invalid";
inline constexpr const wchar_t* kWebHostAndPath = L"www.example.invalid/pandrel/";
inline constexpr const wchar_t* kWebUrl = L"http://www.example.invalid/pandrel/";

// The about box is an information box with one OK button.
inline constexpr int kAboutBoxStyle = platform::vbInformation;

// How a program's about box closes: the plain block, the plain block and the web line, or
// feedback to the support contact.
enum class AboutForm { Plain, Web, Support };

// Where the support form sends feedback: an indented e-mail address.
struct SupportContact {
    int mailIndent = 0;                     // blanks before the e-mail address
    const wchar_t* mailbox = kSupportMail;  // kSupportMail or kAuthorMail
};

// What a program shows in its about box; each program keeps its own.
struct ProgramAbout {
    const wchar_t* title;        // the box's title
    const wchar_t* description;  // the text above the closing block
    const wchar_t* years;        // the copyright years
    AboutForm form = AboutForm::Plain;
    SupportContact contact = {};  // for AboutForm::Support
};

// Plain closing block: text, copyright, request, e-mail.
std::wstring PlainAboutMessage(const std::wstring& text, const std::wstring& years);

// Program name and description, plain closing block, then the web line.
std::wstring WebAboutMessage(const std::wstring& nameAndDescription, const std::wstring& years);

// Feedback by e-mail to an indented address and a pointer to the web site.
std::wstring SupportAboutMessage(const std::wstring& text, const std::wstring& years, const SupportContact& contact);

// The whole message of a program's about box.
std::wstring AboutMessage(const ProgramAbout& program);

}  // namespace toolbox
