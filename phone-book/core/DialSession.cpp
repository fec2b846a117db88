#include "phone-book/core/DialSession.h"

#include "toolbox/core/Cp1252.h"
#include "toolbox/core/TextCase.h"

namespace wendal {

bool DialSession::Start(int comPort, const std::wstring& command) {
    response_.clear();
    if (port_.IsOpen()) port_.Close();
    if (port_.Open(comPort) && port_.Output(toolbox::ToCp1252(command))) return true;
    if (port_.IsOpen()) port_.Close();
    return false;
}

bool DialSession::OnComm() {
    if (!port_.IsOpen()) return false;
    response_ += toolbox::ToUpper(toolbox::FromCp1252(port_.Input()));
    if (response_.find(L"OK") == std::wstring::npos) return false;
    port_.Close();
    return true;
}

void DialSession::Cancel() {
    if (port_.IsOpen()) port_.Close();
}

}  // namespace wendal
