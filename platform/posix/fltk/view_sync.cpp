/*
 * Holds one view object for each top-level window and brings the set up to date in a single pass.
 * RequestSync only raises a flag; SynchroniseAll then drops the views of vanished windows before
 * it creates or refreshes the others. CLayerPump repeats that pass from a timeout while FLTK runs
 * a nested loop. The flag, views and paint times live in ViewState(), so a view must be installed
 * before these functions are called.
 */
#include "view_sync.h"

#include "posix_frontend.h"
#include "view_dialog_window.h"
#include "view_state.h"

#include <FL/Fl.H>

#include <algorithm>
#include <map>
#include <memory>

namespace tarnik::fltk_view {

namespace {

constexpr double kPumpSeconds = 0.05;

CViewState& AllViews() { return ViewState(); }

long long MonotonicNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

void RequestSync() { AllViews().syncRequested = true; }

void SynchroniseAll() {
  if (!AllViews().syncRequested) return;
  // Cleared before the work, so that a request made during the pass is kept for the next one.
  AllViews().syncRequested = false;
  CViewState& views = AllViews();
  const std::vector<HWND> tops = PosixTopLevelWindows();
  for (auto it = views.windows.begin(); it != views.windows.end();) {
    if (std::find(tops.begin(), tops.end(), it->first) == tops.end()) {
      // Deleted once FLTK is out of any handler of the window.
      it->second->Close();
      // release() hands the view to FLTK, which deletes it later; the map must not delete it as
      // well.
      Fl::delete_widget(it->second.release());
      views.paintedAt.erase(it->first);
      it = views.windows.erase(it);
    } else {
      ++it;
    }
  }
  for (HWND top : tops) {
    PosixWindowInfo info;
    if (!PosixDescribeWindow(top, &info)) continue;
    auto& view = views.windows[top];
    if (!view) view = std::make_unique<CViewDialogWindow>(info);
    view->Synchronise();
  }
}

CViewDialogWindow* FindDialogWindow(HWND hwnd) {
  const auto found = AllViews().windows.find(hwnd);
  return found == AllViews().windows.end() ? nullptr : found->second.get();
}

// emplace leaves an existing entry alone, so later paints do not move the first time.
void NotePainted(HWND hwnd) { AllViews().paintedAt.emplace(hwnd, MonotonicNanoseconds()); }

long long PaintedAt(HWND hwnd) {
  const auto found = AllViews().paintedAt.find(hwnd);
  return found == AllViews().paintedAt.end() ? 0 : found->second;
}

// Passing this as the argument ties the timeout to one pump, so the destructor of a nested pump
// leaves the outer one's running.
CLayerPump::CLayerPump() { Fl::add_timeout(kPumpSeconds, Tick, this); }

CLayerPump::~CLayerPump() { Fl::remove_timeout(Tick, this); }

void CLayerPump::Tick(void* data) {
  // The filter takes timer messages alone; other messages stay queued for the normal loop.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) DispatchMessageA(&msg);
  SynchroniseAll();
  Fl::repeat_timeout(kPumpSeconds, Tick, data);
}

}  // namespace tarnik::fltk_view
