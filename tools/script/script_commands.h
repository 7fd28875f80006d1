// The script's commands: user actions on the main dialog and queries of its
// controls, one line each.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ScriptCommands {
public:
  using Lines = std::vector<std::string>;
  // `pump` handles the messages waiting, as the dialog's loop would.
  // `pending` tells how many received bytes wait in the reader's ring.
  ScriptCommands(HWND dialog, std::function<void()> pump, std::function<int()> pending);

  // The answer lines of one input line; an unknown command or id answers
  // one line starting with "error:".
  Lines Execute(const std::string& line);
  // "close" was given: the dialog is being ended.
  bool Closing() const { return m_closing; }
  // "about-controls" was given: the About box it opens lists its controls.
  // Asking clears the request.
  bool TakeAboutListing() { return std::exchange(m_listAbout, false); }

  // The dialog's caption ("caption", a tab and the text), then one line per
  // control in the template's order: its id, a tab and its text as the user
  // sees it.
  static Lines ControlLines(HWND dialog);

private:
  struct Args {
    std::string word;  // the first argument
    std::string rest;  // everything after the first argument and one blank
    bool hasWord = false;
  };
  using Handler = Lines (ScriptCommands::*)(const Args&);
  struct Command {
    const char* name;
    Handler handler;
  };
  static const std::vector<Command>& Table();

  HWND Control(const std::string& id) const;

  Lines Type(const Args& args);
  Lines Click(const Args& args);
  Lines Select(const Args& args);
  Lines Down(const Args& args);
  Lines Tick(const Args& args);
  Lines SysCommand(const Args& args);
  Lines Text(const Args& args);
  Lines Checked(const Args& args);
  Lines Enabled(const Args& args);
  Lines Sel(const Args& args);
  Lines Items(const Args& args);
  Lines Menu(const Args& args);
  Lines Controls(const Args& args);
  Lines AboutControls(const Args& args);
  Lines Profile(const Args& args);
  Lines WriteProbe(const Args& args);
  Lines Close(const Args& args);
  Lines Echo(const Args& args);
  // The id of the control with the keyboard focus (0 for none of the dialog's).
  Lines Focus(const Args& args);
  // Alt with a letter (UTF-8) as the keyboard brings it: WM_SYSCHAR to the focus.
  Lines SysChar(const Args& args);
  Lines WaitBytes(const Args& args);

  HWND m_hDialog;
  std::function<void()> m_pump;
  std::function<int()> m_pending;
  bool m_closing = false;
  bool m_listAbout = false;
};
