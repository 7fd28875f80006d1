// A dialog under test: built from an in-memory template, it records every
// WM_COMMAND notification with the sender's text at that moment.
#pragma once

#include "dialog_template_builder.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct Notification {
  int id;
  int code;
  std::string text;  // the sending control's text when the notification arrived

  bool operator==(const Notification& other) const {
    return id == other.id && code == other.code && text == other.text;
  }
};

// Readable failures.
void PrintTo(const Notification& n, std::ostream* out);

std::string WindowText(HWND hwnd);

class TestDialog {
public:
  using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, INT_PTR&)>;

  // Modeless: the window exists until the object goes.
  explicit TestDialog(DialogTemplateBuilder& dialogTemplate, HWND parent = nullptr,
                      Handler handler = nullptr);
  ~TestDialog();
  TestDialog(const TestDialog&) = delete;
  TestDialog& operator=(const TestDialog&) = delete;

  HWND Hwnd() const { return m_hwnd; }
  HWND Item(int id) const { return GetDlgItem(m_hwnd, id); }
  LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return SendDlgItemMessageA(m_hwnd, id, message, wParam, lParam);
  }
  // Notifications seen since the last call, and forgets them.
  std::vector<Notification> Take();
  // Messages the dialog procedure received, in order.
  const std::vector<UINT>& Messages() const { return m_state.messages; }

  struct State {
    Handler handler;
    std::vector<Notification> notifications;
    std::vector<UINT> messages;
    WPARAM initFocus = 0;
  };
  State& GetState() { return m_state; }

private:
  State m_state;
  HWND m_hwnd = nullptr;
};

// Feeds one keyboard message through the dialog manager.
BOOL DialogKey(HWND dialog, UINT message, WPARAM key);
// Dispatches everything waiting in the queue, through the dialog manager of
// dialog when one is given.
void PumpMessages(HWND dialog = nullptr);
