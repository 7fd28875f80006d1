// Making window objects, and the built-in window classes.
#pragma once

#include "window/window_object.h"

#include <string>

namespace tarnik::posix_user {

struct WindowParams {
  PosixWindowKind kind = PosixWindowKind::Dialog;
  HINSTANCE instance = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  HWND parent = nullptr;  // the parent of a WS_CHILD window, else the owner
  std::string text;
  RECT rect = {};
};

// Registers a window of the calling thread and links it to its parent (last
// in Z order) or owner. The caller finishes its set-up, then reports it with
// NotifyChange(Created).
WindowPtr CreateWindowObject(const WindowParams& params);

// The built-in classes.
bool KindOfClassName(const std::string& className, PosixWindowKind* kind);
bool KindOfClassOrdinal(WORD ordinal, PosixWindowKind* kind);
const char* ClassNameOf(PosixWindowKind kind);
WNDPROC ClassProcOf(PosixWindowKind kind);

// Window procedures of the controls.
LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxExProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace tarnik::posix_user
