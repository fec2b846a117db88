#include "batch-renamer/core/Texts.h"

namespace pilko {

std::wstring MaskErrorText(int error) {
    static const wchar_t* const messages[] = {
        L"Die Zahl ist zu groß",
        L"Die Maske ist falsch oder nicht vollständig aufgebaut",
        L"Es wurde eine Zahl erwartet",
        L"Schließende Klammer fehlt",
        L"Das Bereichsende ist kleiner als der Bereichsanfang",
        L"Die Zeichen \\ / : ? \" < > | sind in Dateinamen nicht erlaubt",
        L"Null ist als Bereichsbeginn nicht zulässig",
    };
    return std::wstring(L"Fehler: ") + messages[error] + L".";
}

std::wstring RenameHintText() {
    return std::wstring(L"Zum Umbenennen der Dateien klicken Sie jetzt die Schaltfläche '") + (kRenameCaption + 1) +
           L"'.";
}

std::wstring MarkedCountText(size_t marked, size_t count) {
    return std::to_wstring(marked) + L" von " + std::to_wstring(count) + L" Dateien markiert";
}

std::wstring RenameFailureText(const std::wstring& oldPath, const std::wstring& newPath, const std::wstring& cause) {
    return L"Folgende Datei ließ sich nicht umbenennen:\r\r" + oldPath + L"\r-->\r" + newPath +
           L"\r\rKlicken Sie 'OK', um fortzusetzen oder 'Abbrechen' um die Aktion zu beenden." +
           (cause.empty() ? L"" : L"\r\r" + cause);
}

std::wstring AboutText() {
    return std::wstring(kTitle) + L" - ein Tool zum kinderleichten 'Umtaufen'\r" +
           L"unzähliger Dateien unter Windows 9x und NT 4.0.";
}

}  // namespace pilko
