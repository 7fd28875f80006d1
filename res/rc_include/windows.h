/* The Win32 constants that the resource script names, for compiling it on
   Linux with the system's C preprocessor (windres --preprocessor=cpp): the
   native build then needs windres alone, not the mingw-w64 compiler and its
   headers. The values are the Win32 API's; the Windows build reads the
   toolchain's own <windows.h>, and the resource checks hold both builds'
   resources against the same tables. */
#pragma once

#define WS_POPUP 0x80000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_VSCROLL 0x00200000L
#define WS_SYSMENU 0x00080000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_EX_APPWINDOW 0x00040000L

#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L

#define ES_AUTOHSCROLL 0x0080L
#define ES_READONLY 0x0800L
#define SS_ICON 0x00000003L
#define SS_NOPREFIX 0x00000080L
#define CBS_DROPDOWNLIST 0x0003L

#define IDOK 1

#define LANG_ENGLISH 0x09
#define LANG_RUSSIAN 0x19
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ENGLISH_US 0x01

#define VS_VERSION_INFO 1
#define VS_FFI_FILEFLAGSMASK 0x0000003FL
#define VOS__WINDOWS32 0x00000004L
#define VFT_APP 0x00000001L
#define VFT2_UNKNOWN 0x00000000L

#define CREATEPROCESS_MANIFEST_RESOURCE_ID 1
#define RT_MANIFEST 24
