// Installing the view: the display, the dialog font, and the hooks through
// which the window manager waits, measures fonts, reports changes and shows
// message boxes.
#include "fltk_view.h"

#include "posix_frontend.h"
#include "view_dialog_window.h"
#include "view_dump.h"
#include "view_font.h"
#include "view_input.h"
#include "view_paint.h"
#include "view_state.h"
#include "view_sync.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace tarnik::fltk_view {

namespace {

constexpr double kForever = 1e20;

// The installed view's state; null while none is installed.
CViewState* g_pState = nullptr;

// The window manager waits here whenever its queue is empty: first the
// screen catches up, then the next input is handed over, and only when
// there is none does FLTK wait for the display.
void WaitForEvents(int timeoutMs) {
  SynchroniseAll();
  if (RunNextInput()) return;
  WriteDumpIfChanged();
  Fl::wait(timeoutMs < 0 ? kForever : timeoutMs / 1000.0);
  RunNextInput();
}

void Wake() {
  // The window thread wakes itself by posting: only others need FLTK's.
  if (g_pState && std::this_thread::get_id() != g_pState->windowThread) Fl::awake();
}

// The display went away (the X server ended or the session with it): the
// windows save what they must, and the process ends, as Xlib would end it
// after this returns. Nothing here may use the display.
int OnDisplayLost(Display*) {
  PosixEndSession();
  _exit(1);
}

bool MeasureTemplateFont(const std::string&, int pointSize, int, bool, SIZE* baseUnits) {
  *baseUnits = MeasureBaseUnits(DialogFont().flFont, PixelSizeFor(pointSize));
  return true;
}

}  // namespace

CViewState::CViewState() = default;
CViewState::~CViewState() = default;

CViewState& ViewState() { return *g_pState; }

CFltkView::CFltkView() : m_state(std::make_unique<CViewState>()) {}

std::unique_ptr<CFltkView> CFltkView::Install(const FltkViewOptions& options, std::string* error) {
  if (g_pState) {
    *error = "a view is installed already";
    return nullptr;
  }
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    *error = "no display: DISPLAY is not set";
    return nullptr;
  }
  // FLTK opens the display once for the process and keeps it.
  if (!fl_display) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
      *error = std::string("cannot open the display \"") + name + "\"";
      return nullptr;
    }
    fl_open_display(display);
  }
  // After FLTK's own handler, which would end the process at once.
  XSetIOErrorHandler(OnDisplayLost);
  std::unique_ptr<CFltkView> view(new CFltkView());
  g_pState = view->m_state.get();
  g_pState->options = options;
  g_pState->windowThread = std::this_thread::get_id();
  // Threading support, for Fl::awake from other threads.
  Fl::lock();
  ApplySystemColorsToFltk();
  SelectDialogFont();
  const FltkViewFont font = DialogFont();
  fl_message_font(font.flFont, font.pixelSize);
  PosixSetFontMetrics(MeasureTemplateFont);
  view->m_nChangeListener = PosixAddChangeListener([](HWND, PosixWindowChange) { RequestSync(); });
  PosixSetMessageWait(WaitForEvents, Wake);
  return view;
}

CFltkView::~CFltkView() {
  PosixSetMessageWait(nullptr, nullptr);
  PosixRemoveChangeListener(m_nChangeListener);
  PosixSetFontMetrics(nullptr);
  for (auto& window : m_state->windows) window.second->Close();
  m_state->windows.clear();
  Fl::flush();
  g_pState = nullptr;
}

void RefreshFltkView() {
  RequestSync();
  SynchroniseAll();
  Fl::flush();
  XSync(fl_display, False);
  WriteDumpIfChanged();
}

bool ControlBox(HWND control, RECT* box) {
  const CViewDialogWindow* window = FindDialogWindow(GetParent(control));
  const CViewControl* view = window ? window->ControlView(control) : nullptr;
  if (!view || !box) return false;
  *box = {view->x(), view->y(), view->x() + view->w(), view->y() + view->h()};
  return true;
}

}  // namespace tarnik::fltk_view

namespace tarnik::fltk_view {

std::string ShownText(HWND control) {
  const CViewDialogWindow* window = FindDialogWindow(GetParent(control));
  const CViewControl* view = window ? window->ControlView(control) : nullptr;
  return view ? view->ShownText() : std::string();
}

bool DropListBox(HWND combo, RECT* box) {
  const CViewDialogWindow* window = FindDialogWindow(GetParent(combo));
  const CViewControl* view = window ? window->ControlView(combo) : nullptr;
  return view && box && view->OpenListBox(box);
}

}  // namespace tarnik::fltk_view
