#include "context-menu-editor/core/Texts.h"

#include "context-menu-editor/core/HelpTopics.h"

namespace ruvon {
namespace {

// Heading: bold, italic, underlined Arial. Body: 9-point Arial, 6 points after each paragraph.
constexpr const wchar_t* kHeading = L"\\pard\\plain\\sa120\\f1\\fs20\\b\\i\\ul ";
constexpr const wchar_t* kBody = L"\\par\\pard\\plain\\sa120\\f1\\fs18 ";
constexpr const wchar_t* kBullet = L"\\par\\pard\\plain\\sa120\\fi-284\\li284\\tx284\\f1\\fs18 \\bullet\\tab ";

}  // namespace

std::wstring HelpTopicBody(int topic) {
    const std::wstring h = kHeading, p = kBody, li = kBullet;
    switch (topic) {
    case kTopicEntry:
        return h + L"Name im Kontextmen\u00FC:" + p +
               L"Geben Sie hier den Text ein, den das Kontextmen\u00FC f\u00FCr den neuen Befehl anzeigen soll, zum "
               L"Beispiel:" +
               p + L"{\\b Mit &Notepad \u00F6ffnen}" + p +
               L"Das Zeichen {\\b &} ist freiwillig: es kennzeichnet den Buchstaben dahinter als Hotkey, mit dem "
               L"Sie den Befehl auch ohne Maus w\u00E4hlen k\u00F6nnen.";
    case kTopicCommand:
        return h + L"Befehlszeile:" + p +
               L"Geben Sie hier den Befehl selbst ein. F\u00FCr ein Programm gen\u00FCgt sein Dateiname, zum "
               L"Beispiel:" +
               p + L"{\\b Notepad.exe}" + p +
               L"Der freiwillige Platzhalter {\\b %1} \u00FCbergibt dem Programm den Pfad des angeklickten Objekts; "
               L"er darf auch mehrmals vorkommen:" +
               p + L"{\\b Notepad.exe %1}" + p +
               L"Ein interner Befehl des Kommandointerpreters braucht den Kommandointerpreter als Programm, zum "
               L"Beispiel "
               L"{\\b command.com /C copy %1 A:\\\\}. Der Schalter {\\b /C} f\u00FChrt den Befehl aus und beendet den "
               L"Interpreter danach wieder." +
               p + L"{\\i Statt des Programms darf auch eine Verkn\u00FCpfung oder eine PIF-Datei angegeben werden.}";
    case kTopicObject:
        return h + L"Objektwahl:" + p +
               L"Hier w\u00E4hlen Sie das Objekt, in dessen Kontextmen\u00FC der neue Eintrag erscheint:" + li +
               L"{\\b Laufwerke}: ein Rechtsklick auf ein Laufwerkssymbol." + li +
               L"{\\b Ordner}: ein Rechtsklick auf ein Ordnersymbol; auch Laufwerke gelten als Ordner." + li +
               L"{\\b Dateien}: ein Rechtsklick auf eine Datei des Typs, den Sie in der Liste w\u00E4hlen. Die Liste "
               L"bietet Endungen und Klassennamen an, {\\b *} steht f\u00FCr beliebige Dateien. Fehlt ein Typ, legen "
               L"Sie "
               L"ihn in den Ordneroptionen unter Dateitypen an; nach einem Klick auf {\\b Auffrischen} erscheint er "
               L"in der Liste.";
    case kTopicSave:
        return h + L"OK,sichern:" + p +
               L"Diese Taste schreibt das INF-Skript. Daf\u00FCr brauchen Sie nur einen Dateinamen in der Form 8.3: "
               L"h\u00F6chstens acht Zeichen, keine Sonderzeichen und keine Umlaute." +
               p +
               L"Zum Installieren klicken Sie mit der rechten Maustaste auf das Symbol der Datei und w\u00E4hlen "
               L"{\\b Installieren}." +
               p + L"{\\i Die INF-Datei darf nicht in einem Verzeichnis mit langem Namen oder darunter liegen.}";
    case kTopicInfo:
        return h + L"Info:" + p + L"\u00DCber diese Taste erhalten Sie zus\u00E4tzliche Programminformationen.";
    case kTopicEnd: return h + L"Ende:" + p + L"\u00DCber diese Schaltfl\u00E4che beenden Sie das Programm.";
    }
    return {};
}

}  // namespace ruvon
