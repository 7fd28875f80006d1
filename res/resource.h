// Resource ids shared by the program's code and the resource script.
// Plain #defines, because the resource compiler reads this file too.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_TARNIK_DIALOG 102
#define IDS_RUSSIAN 102
#define IDR_MAINFRAME 128

// Why a port did not open or gives nothing: shown in the fix line.
#define IDS_PORT_IN_USE 310
#define IDS_PORT_IN_USE_GPSD 311
#define IDS_PORT_NO_PERMISSION 312
#define IDS_PORT_NO_DEVICE 313
#define IDS_PORT_NO_DATA 314
#define IDS_PORT_FAILED 315
#define IDS_PORT_NO_THREAD 316

// The notice after the language is switched.
#define IDS_LANGUAGE_NEXT_START 1201
// Why the settings were not saved: shown in the UTC line. The last is
// followed by the error's number.
#define IDS_SAVE_NO_ACCESS 1202
#define IDS_SAVE_DISK_FULL 1203
#define IDS_SAVE_NO_FOLDER 1204
#define IDS_SAVE_ERROR 1205
// The WSJT-X entry of the system menu, and the notice of a grid taken.
#define IDS_WSJTX 1206
#define IDS_WSJTX_TOOK 1207
#define IDS_WSJTX_FAILED 1208
// The Russian system menu's Close.
#define IDS_CLOSE 1209

// System-menu commands: multiples of 16 below 0xF000, as the system menu requires.
#define IDM_ABOUTBOX 0x0010
#define IDM_LANGUAGE 0x0020
#define IDM_WSJTX 0x0030

#define IDC_MY_LON_DEG 1000
#define IDC_MY_LOCATOR 1002
#define IDC_DISTANCE 1003
#define IDC_DIRECTION 1004
#define IDC_MY_EAST 1005
#define IDC_MY_WEST 1006
#define IDC_MY_NORTH 1007
#define IDC_MY_LON_MIN 1008
#define IDC_MY_SOUTH 1009
#define IDC_MY_LON_SEC 1010
#define IDC_TARGET_EAST 1011
#define IDC_TARGET_WEST 1012
#define IDC_TARGET_NORTH 1013
#define IDC_TARGET_SOUTH 1014
#define IDC_COM_PORT 1015
#define IDC_FIX_TEXT 1016
#define IDC_USE_GPS_TARGET 1017
#define IDC_MY_LAT_DEG 1018
#define IDC_UTC_TEXT 1019
#define IDC_MY_LAT_MIN 1020
#define IDC_MY_LAT_SEC 1022
#define IDC_TARGET_LON_DEG 1025
#define IDC_TARGET_LON_MIN 1026
#define IDC_TARGET_LON_SEC 1027
#define IDC_TARGET_LOCATOR 1028
#define IDC_TARGET_LAT_DEG 1029
#define IDC_TARGET_LAT_MIN 1030
#define IDC_TARGET_LAT_SEC 1031
// The About box's version line, which the program completes.
#define IDC_ABOUT_VERSION 1100

// Defined by the class library's headers on some platforms.
#ifndef ID_HELP
#define ID_HELP 57670
#endif
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
