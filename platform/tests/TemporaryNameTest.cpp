// The names of temporary files beside their targets.
#include "platform/files/TemporaryName.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

TEST(TemporaryName, BesideItsTargetWithAUniquePart) {
    const struct {
        const wchar_t* target;
        const wchar_t* temporary;
    } cases[] = {
        {L"C:\\MSDOS.SYS", L"C:\\~MSDOS.SYS.0a1b2c3d.neu"},
        {L"D:\\R\\big.bin", L"D:\\R\\~big.bin.0a1b2c3d.neu"},
        {L"A:\u03A9mega", L"A:~\u03A9mega.0a1b2c3d.neu"},
        {L"name", L"~name.0a1b2c3d.neu"},
    };
    for (const auto& c : cases) EXPECT_EQ(TemporaryPathFor(c.target, L"0a1b2c3d"), c.temporary) << c.target;
    std::set<std::wstring> parts;
    for (int i = 0; i < 1000; ++i) {
        const std::wstring part = UniqueTemporaryPart();
        EXPECT_EQ(part.size(), 8u) << part;
        EXPECT_EQ(part.find_first_not_of(L"0123456789abcdef"), std::wstring::npos) << part;
        parts.insert(part);
    }
    EXPECT_EQ(parts.size(), 1000u);
}

// Only a name of that form beside its own target counts as a temporary file of it.
TEST(TemporaryName, ATemporaryFileIsKnownByItsFormBesideItsTarget) {
    const std::wstring target = L"C:\\Daten\\Brief.doc";
    const struct {
        const wchar_t* path;
        bool temporary;
    } cases[] = {
        {L"C:\\Daten\\~Brief.doc.0a1b2c3d.neu", true},
        {L"C:\\Daten\\~Brief.doc.0A1B2C3D.neu", false},   // not as they are made
        {L"C:\\Daten\\~Brief.doc.0a1b2c3.neu", false},    // a digit short
        {L"C:\\Daten\\~Brief.doc.0a1b2c3d0.neu", false},  // a digit over
        {L"C:\\Daten\\~Brief.doc.0a1b2c3g.neu", false},
        {L"C:\\Daten\\~Brief.doc.neu", false},
        {L"C:\\Daten\\~Brief.doc.0a1b2c3d.alt", false},
        {L"C:\\~Brief.doc.0a1b2c3d.neu", false},  // another folder
        {L"C:\\Daten\\X\\..\\~Brief.doc.0a1b2c3d.neu", false},
        {L"..\\..\\windows\\win.ini", false},
        {L"C:\\Daten\\~Bericht.doc.0a1b2c3d.neu", false},  // another target's
        {L"C:\\Daten\\Brief.doc", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsTemporaryPathFor(target, c.path), c.temporary) << c.path;
    for (int i = 0; i < 100; ++i) {
        const std::wstring made = TemporaryPathFor(target, UniqueTemporaryPart());
        EXPECT_TRUE(IsTemporaryPathFor(target, made)) << made;
    }
}

// A name that another file has is passed over, as often as the attempts allow; a failure of
// another cause ends the attempts at once.
TEST(TemporaryName, ANameThatIsTakenIsPassedOver) {
    const struct {
        const char* name;
        int refusals;  // creations that fail before one is made
        bool taken;    // whether they failed because the name was taken
        bool made;     // whether a file was made in the end
        int attempts;
    } cases[] = {
        {"free at once", 0, true, true, 1},
        {"three names taken", 3, true, true, 4},
        {"every name taken", 100, true, false, kTemporaryNameAttempts},
        {"refused for another cause", 100, false, false, 1},
    };
    for (const auto& c : cases) {
        int attempts = 0;
        std::set<std::wstring> tried;
        std::wstring path;
        const bool made = MakeUnderFreshName(
            L"C:\\Daten\\Brief.doc", path,
            [&](const std::wstring& name) {
                tried.insert(name);
                return ++attempts > c.refusals;
            },
            [&](const std::wstring&) { return c.taken; });
        EXPECT_EQ(made, c.made) << c.name;
        EXPECT_EQ(attempts, c.attempts) << c.name;
        EXPECT_EQ(tried.size(), static_cast<std::size_t>(c.attempts)) << c.name;  // a new name each time
        EXPECT_TRUE(path.starts_with(L"C:\\Daten\\~Brief.doc.") && path.ends_with(L".neu")) << c.name;
    }
}
