#pragma once
// One MSDOS.SYS before and after a save, for the core's tests and the window's: the lines before
// and after [Options] keep their form, the fifteen written keys stand directly under its header in
// reverse table order, BootFailSafe and the section's other lines follow without their blanks.
#include <string>

namespace vortel::testing {

inline const std::string kWorkedExampleHead =
    "[Paths]\r\n"
    "WinDir=C:\\WINDOWS   \r\n"
    "WinBootDir=C:\\WINDOWS\r\n"
    "HostWinBootDrv=C\r\n"
    "\r\n"
    "  [Options]  \r\n";
inline const std::string kWorkedExampleTail =
    "\r\n"
    "[Other]\r\n"
    "  Indented=1  \r\n";
inline const std::string kCompatibilityComment =
    ";The following lines are required for compatibility with other programs.\r\n"
    ";Do not remove them (MSDOS.SYS needs to be >1024 bytes).\r\n";

inline const std::string kWorkedExampleBefore = kWorkedExampleHead +
                                                "BootMulti=1\r\n"
                                                "  BootGUI=1  \r\n" +
                                                kCompatibilityComment +
                                                "Network=1\r\n"
                                                "BootFailSafe=1\r\n"
                                                "   SomethingElse=abc   \r\n"
                                                "Logo=0\r\n"
                                                "Logo=1\r\n" +
                                                kWorkedExampleTail;

inline const std::string kWorkedExampleAfter = kWorkedExampleHead +
                                               "DoubleBuffer=1\r\n"
                                               "BootMenuDelay=045\r\n"
                                               "BootDelay=\r\n"
                                               "Logo=1\r\n"
                                               "LoadTop=1\r\n"
                                               "DRVSpace=0\r\n"
                                               "DBLSpace=1\r\n"
                                               "BootWin=1\r\n"
                                               "BootMulti=0\r\n"
                                               "BootGUI=0\r\n"
                                               "BootWarn=1\r\n"
                                               "Network=1\r\n"
                                               "BootMenuDefault=3\r\n"
                                               "BootMenu=1\r\n"
                                               "BootKeys=1\r\n" +
                                               kCompatibilityComment +
                                               "BootFailSafe=1\r\n"
                                               "SomethingElse=abc\r\n" +
                                               kWorkedExampleTail;

}  // namespace vortel::testing
