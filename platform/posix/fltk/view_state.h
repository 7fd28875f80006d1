// Everything the view keeps between events, in one object: the installed
// CFltkView owns it, and the view's files reach it through ViewState().
#pragma once

#include "fltk_view.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace tarnik::fltk_view {

class CViewDialogWindow;

struct CViewState {
  CViewState();
  ~CViewState();
  CViewState(const CViewState&) = delete;
  CViewState& operator=(const CViewState&) = delete;

  FltkViewOptions options;
  std::thread::id windowThread;  // message boxes of other threads are shown on it

  // Input waiting for the window manager's queue to run dry.
  std::deque<std::function<void()>> pendingInput;
  bool held[3] = {};  // Shift, Ctrl, Alt as the window manager last heard

  // The views of the top-level windows.
  bool syncRequested = true;
  std::map<HWND, std::unique_ptr<CViewDialogWindow>> windows;
  std::map<HWND, long long> paintedAt;

  FltkViewFont font;

  std::string lastDump;
};

// The state of the installed view; only valid while one is installed.
CViewState& ViewState();

}  // namespace tarnik::fltk_view
