// Keeps the windows on screen in step with the window manager's windows.
#pragma once

#include "windows.h"

namespace tarnik::fltk_view {

class CViewDialogWindow;

// Something changed: the next synchronisation looks at every window.
void RequestSync();
// Creates, updates and removes the views of all top-level windows.
void SynchroniseAll();
CViewDialogWindow* FindDialogWindow(HWND hwnd);
// Monotonic time in nanoseconds when a window was first painted, or 0.
void NotePainted(HWND hwnd);
long long PaintedAt(HWND hwnd);

// While FLTK runs a loop of its own (a popup menu, a message box), the
// window manager's timers go on: they are dispatched from here, as Windows'
// menu and message-box loops dispatch them.
class CLayerPump {
public:
  CLayerPump();
  ~CLayerPump();
  CLayerPump(const CLayerPump&) = delete;
  CLayerPump& operator=(const CLayerPump&) = delete;

private:
  static void Tick(void* data);
};

}  // namespace tarnik::fltk_view
