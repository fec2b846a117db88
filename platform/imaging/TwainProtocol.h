#pragma once
// The part of the TWAIN protocol that our scanner member and our test source speak: the
// structures (packed to 2 bytes), the triplets and the return codes.
#include <windows.h>

#include <cstdint>

namespace twain {

using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Bool = std::uint16_t;
using Str32 = char[34];

#pragma pack(push, 2)
struct Version {
    UInt16 MajorNum, MinorNum, Language, Country;
    Str32 Info;
};
struct Identity {
    UInt32 Id;
    Version Version;
    UInt16 ProtocolMajor, ProtocolMinor;
    UInt32 SupportedGroups;
    Str32 Manufacturer, ProductFamily, ProductName;
};
struct UserInterface {
    Bool ShowUI;
    Bool ModalUI;
    HANDLE hParent;
};
struct Event {
    void* pEvent;
    UInt16 TWMessage;
};
struct PendingXfers {
    UInt16 Count;
    UInt32 EOJ;
};
struct Fix32 {
    Int16 Whole;
    UInt16 Frac;
};
struct ImageInfo {
    Fix32 XResolution, YResolution;
    Int32 ImageWidth, ImageLength;
    Int16 SamplesPerPixel;
    Int16 BitsPerSample[8];
    Int16 BitsPerPixel;
    Bool Planar;
    Int16 PixelType;
    UInt16 Compression;
};
struct Status {
    UInt16 ConditionCode;
    UInt16 Reserved;
};
#pragma pack(pop)

using DsmEntryProc = UInt16(WINAPI*)(Identity* origin, Identity* dest, UInt32 dg, UInt16 dat, UInt16 msg, void* data);
using DsEntryProc = UInt16(WINAPI*)(Identity* origin, UInt32 dg, UInt16 dat, UInt16 msg, void* data);

enum : UInt32 { DG_CONTROL = 1, DG_IMAGE = 2 };
enum : UInt16 {
    DAT_NULL = 0,
    DAT_CAPABILITY = 1,
    DAT_EVENT = 2,
    DAT_IDENTITY = 3,
    DAT_PARENT = 4,
    DAT_PENDINGXFERS = 5,
    DAT_STATUS = 8,
    DAT_USERINTERFACE = 9,
    DAT_IMAGEINFO = 0x0101,
    DAT_IMAGENATIVEXFER = 0x0104,
};
enum : UInt16 {
    MSG_NULL = 0,
    MSG_GET = 1,
    MSG_GETDEFAULT = 3,
    MSG_GETFIRST = 4,
    MSG_GETNEXT = 5,
    MSG_RESET = 7,
    MSG_XFERREADY = 0x101,
    MSG_CLOSEDSREQ = 0x102,
    MSG_CLOSEDSOK = 0x103,
    MSG_DEVICEEVENT = 0x104,
    MSG_OPENDSM = 0x301,
    MSG_CLOSEDSM = 0x302,
    MSG_OPENDS = 0x401,
    MSG_CLOSEDS = 0x402,
    MSG_USERSELECT = 0x403,
    MSG_DISABLEDS = 0x501,
    MSG_ENABLEDS = 0x502,
    MSG_ENABLEDSUIONLY = 0x503,
    MSG_PROCESSEVENT = 0x601,
    MSG_ENDXFER = 0x701,
};
enum : UInt16 {
    TWRC_SUCCESS = 0,
    TWRC_FAILURE = 1,
    TWRC_CHECKSTATUS = 2,
    TWRC_CANCEL = 3,
    TWRC_DSEVENT = 4,
    TWRC_NOTDSEVENT = 5,
    TWRC_XFERDONE = 6,
    TWRC_ENDOFLIST = 7,
};
enum : UInt16 {
    TWCC_SUCCESS = 0,
    TWCC_BUMMER = 1,
    TWCC_LOWMEMORY = 2,
    TWCC_NODS = 3,
    TWCC_OPERATIONERROR = 5,
    TWCC_BADPROTOCOL = 9,
    TWCC_SEQERROR = 11,
    TWCC_CAPUNSUPPORTED = 13,
};
enum : UInt16 { TWPT_BW = 0, TWPT_GRAY = 1, TWPT_RGB = 2 };
enum : UInt16 { TWLG_GERMAN = 6, TWCY_GERMANY = 49 };

}  // namespace twain
