#pragma once
#include "MsgBoxCodes.h"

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

// Plain closing block (ShowAboutBox and bf_info): text, copyright, request, e-mail.
std::wstring PlainAboutMessage(const std::wstring& text, const std::wstring& years);

// ShowAbout: program name and description, plain closing block, then the web line.
std::wstring WebAboutMessage(const std::wstring& nameAndDescription, const std::wstring& years);

// ShowSupportAboutBox: feedback by e-mail to an indented address and a pointer to the web site.
struct SupportContact {
    int mailIndent = 0;                     // blanks before the e-mail address
    const wchar_t* mailbox = kSupportMail;  // kSupportMail or kAuthorMail
};
std::wstring SupportAboutMessage(const std::wstring& text, const std::wstring& years,
                                 const SupportContact& contact);

// Title, description and years of every program that shows a toolbox about box.
struct ProgramAbout {
    const wchar_t* title;
    const wchar_t* description;
    const wchar_t* years;
};

// How a program's about box closes: the plain block, the plain block and the web line, or
// feedback to the support contact.
enum class AboutForm { Plain, Web, Support };

// The whole message of a program's about box, from the data the program passes in.
std::wstring AboutMessage(const ProgramAbout& program, AboutForm form, const SupportContact& contact = {});

// The data of the programs that do not pass their own yet; a program keeps its own copy.
namespace about {
extern const ProgramAbout Telvix, Ruvon, Brevix, Trenzo, Wendal, Dubrin95, Kondra, Nuvick, Sondrak, Dubrin;
extern const SupportContact SondrakContact, DubrinContact;
}  // namespace about

}  // namespace toolbox
