#include "platform/texts/Texts.h"

namespace platform {
namespace {

std::wstring Quoted(const std::wstring& path) { return L"Die Datei \"" + path + L"\""; }

// What failed and, where there is one, why.
std::wstring WithCause(const std::wstring& what, const std::wstring& cause) {
    return cause.empty() ? what + L"." : what + L": " + cause;
}

}  // namespace

std::wstring ErrorNumberText(unsigned long code) { return L"Fehler " + std::to_wstring(code) + L"."; }

std::wstring TwainFailureText(const std::wstring& what, unsigned condition) {
    return what + L" (TWAIN-Fehlercode " + std::to_wstring(condition) + L")";
}

std::wstring PrintFailureText(const std::wstring& what, unsigned long error) {
    return what + L" (Systemfehler " + std::to_wstring(error) + L")";
}

std::wstring FileNotFoundText(const std::wstring& path) { return Quoted(path) + L" wurde nicht gefunden."; }

std::wstring FileWithoutPagesText(const std::wstring& path) { return Quoted(path) + L" hat keine Seiten."; }

std::wstring CannotReadText(const std::wstring& path, const std::wstring& cause) {
    return WithCause(Quoted(path) + L" kann nicht gelesen werden", cause);
}

std::wstring CannotWriteText(const std::wstring& path, const std::wstring& cause) {
    return WithCause(Quoted(path) + L" kann nicht geschrieben werden", cause);
}

std::wstring PrinterOpenFailedText(const std::wstring& device) {
    return L"Der Drucker \"" + device + L"\" kann nicht ge\u00F6ffnet werden.";
}

}  // namespace platform
