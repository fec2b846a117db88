#include "msdos-sys-options/core/Texts.h"

namespace vortel {
namespace {

// What the boxes about a record left alone ask of the user.
std::wstring CheckAndDelete(const std::wstring& record) {
    const std::wstring check = L"\r\n\r\nBitte pr\u00FCfen Sie MSDOS.SYS, C:\\autoexec.bat und C:\\WINZuzzo.BAT und ";
    return check + L"l\u00F6schen Sie danach die Datei " + record + L".";
}

}  // namespace

std::wstring StoppedSaveRecordDamaged(const std::wstring& record) {
    return L"Die Datei " + record +
           L" h\u00E4lt fest, welche Dateien ein unterbrochenes Speichern ersetzt, ist aber besch\u00E4digt oder "
           L"unvollst\u00E4ndig. Es wurde daher nichts ge\u00E4ndert." +
           CheckAndDelete(record);
}

std::wstring StoppedSaveRecordForeign(const std::wstring& record) {
    return L"Die Datei " + record + L" h\u00E4lt ein unterbrochenes Speichern fest, das nicht von " + kTitle +
           L" stammt: Sie nennt andere Dateien als MSDOS.SYS, C:\\autoexec.bat und C:\\WINZuzzo.BAT. Es wurde "
           L"daher nichts ge\u00E4ndert." +
           CheckAndDelete(record);
}

std::wstring StoppedSaveFileChanged(const std::wstring& path, const toolbox::ContentPlace& earlier,
                                    const toolbox::ContentPlace& fresh, const std::wstring& record) {
    using Kind = toolbox::ContentPlace::Kind;
    std::wstring text = L"Das letzte Speichern wurde unterbrochen, und danach wurde die Datei " + path +
                        L" ge\u00E4ndert. Damit diese \u00C4nderung nicht verloren geht, wurde nichts ersetzt.\r\n\r\n";
    switch (earlier.kind) {
    case Kind::Copy: text += L"Ihr fr\u00FCherer Inhalt liegt in " + earlier.copy + L"."; break;
    case Kind::NoFile: text += L"Vor dem Speichern gab es sie nicht."; break;
    case Kind::Lost: text += L"Ihr fr\u00FCherer Inhalt ist nicht mehr vorhanden."; break;
    }
    text += L"\r\n";
    switch (fresh.kind) {
    case Kind::Copy: text += L"Ihr neuer Inhalt liegt in " + fresh.copy + L"."; break;
    case Kind::NoFile: text += L"Das Speichern sollte sie l\u00F6schen."; break;
    case Kind::Lost: text += L"Ihr neuer Inhalt ist nicht mehr vorhanden."; break;
    }
    return text + CheckAndDelete(record);
}

}  // namespace vortel
