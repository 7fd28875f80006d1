// MessageBoxA on screen.
#include "view_message_box.h"

#include "view_state.h"
#include "view_sync.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace tarnik::fltk_view {

namespace {

constexpr UINT kTypeMask = 0x0F;
constexpr UINT kOkCancel = 0x01;  // MB_OKCANCEL
constexpr UINT kYesNo = 0x04;     // MB_YESNO
constexpr int kIdCancel = 2, kIdYes = 6, kIdNo = 7;

struct Message {
  std::string text;
  std::string caption;
  UINT type;
};

std::thread::id WindowThread() { return ViewState().windowThread; }

int Show(const Message& message) {
  CLayerPump pump;
  fl_message_title(message.caption.c_str());
  switch (message.type & kTypeMask) {
    case kOkCancel:
      return fl_choice("%s", "Cancel", "OK", nullptr, message.text.c_str()) == 1 ? IDOK : kIdCancel;
    case kYesNo:
      return fl_choice("%s", "No", "Yes", nullptr, message.text.c_str()) == 1 ? kIdYes : kIdNo;
    default:
      fl_alert("%s", message.text.c_str());
      return IDOK;
  }
}

void ShowLater(void* data) {
  const std::unique_ptr<Message> message(static_cast<Message*>(data));
  Show(*message);
}

}  // namespace

int ShowMessageBox(HWND, const char* text, const char* caption, UINT type) {
  Message message{text, caption, type};
  if (std::this_thread::get_id() == WindowThread()) return Show(message);
  // Another thread does not wait for the window thread, which may be
  // waiting for it: the box is shown there, and the caller goes on.
  std::fprintf(stderr, "%s: %s\n", caption, text);
  Fl::awake(ShowLater, std::make_unique<Message>(std::move(message)).release());
  return IDOK;
}

}  // namespace tarnik::fltk_view
