#pragma once
// The call that ends the Windows session; tests put a recorder in its place, so that no test
// ever ends the session it runs in.
#include <functional>

namespace halden {

// flags: the exit mode (log off 0, shut down 1, restart 2, plus 4 to force). false when the
// system refused.
using SessionEnder = std::function<bool(unsigned flags)>;

// Asks for the shutdown privilege of the process, then ends the session.
bool EndWindowsSession(unsigned flags);

}  // namespace halden
