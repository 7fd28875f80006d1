/*
 * Turns a line of script text into messages to a dialog's windows and gives the answer back as
 * lines. Execute splits the line and looks the command up in a fixed table; most handlers then
 * find a control by its decimal id, act on it or query it, and return nothing, a value or an error
 * line. Handling of queued messages and the count of received bytes come from the owner as
 * callbacks. Two flags are read by the owner's idle handler: one says that closing has begun, the
 * other that the About box should be listed.
 */
#include "tools/script/script_commands.h"

#include "platform/winapp.h"
#include "res/resource.h"
#include "tools/script/utf8_text.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr UINT_PTR kDrainTimer = 1;
// Commands of the system's own entries; the dialog appends below them.
constexpr UINT kFirstSystemCommand = 0xF000;
constexpr WPARAM kAboutCommand = IDM_ABOUTBOX;

// The whole text must be a decimal number: "12x" and "" give nothing, "-1" gives -1. A value too
// large for long comes back as the nearest limit, as strtol defines it.
std::optional<long> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0') return std::nullopt;
  return value;
}

ScriptCommands::Lines Error(const std::string& what) { return {"error: " + what}; }
ScriptCommands::Lines NoControl(const std::string& id) { return Error("no control '" + id + "'"); }

}  // namespace

// The handle is not owned, and the callbacks may reach into the dialog, so this object has to go
// before the dialog does; the application resets it right after DoModal returns.
ScriptCommands::ScriptCommands(HWND dialog, std::function<void()> pump, std::function<int()> pending)
    : m_hDialog(dialog), m_pump(std::move(pump)), m_pending(std::move(pending)) {}

// Built at the first call and shared afterwards. A handler can be reached only through its entry
// here, and names match exactly, case included.
const std::vector<ScriptCommands::Command>& ScriptCommands::Table() {
  static const std::vector<Command> table{
      {"type", &ScriptCommands::Type},
      {"click", &ScriptCommands::Click},
      {"select", &ScriptCommands::Select},
      {"down", &ScriptCommands::Down},
      {"tick", &ScriptCommands::Tick},
      {"syscmd", &ScriptCommands::SysCommand},
      {"text", &ScriptCommands::Text},
      {"checked", &ScriptCommands::Checked},
      {"enabled", &ScriptCommands::Enabled},
      {"sel", &ScriptCommands::Sel},
      {"items", &ScriptCommands::Items},
      {"menu", &ScriptCommands::Menu},
      {"profile", &ScriptCommands::Profile},
      {"write-probe", &ScriptCommands::WriteProbe},
      {"controls", &ScriptCommands::Controls},
      {"about-controls", &ScriptCommands::AboutControls},
      {"close", &ScriptCommands::Close},
      {"echo", &ScriptCommands::Echo},
      {"focus", &ScriptCommands::Focus},
      {"syschar", &ScriptCommands::SysChar},
      {"wait-bytes", &ScriptCommands::WaitBytes},
  };
  return table;
}

ScriptCommands::Lines ScriptCommands::Execute(const std::string& input) {
  std::string line = input;
  // Lets scripts with CRLF line ends work.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty() || line[0] == '#') return {};
  const std::size_t space = line.find(' ');
  // Without a blank, find gives npos and substr takes the whole line. "type 1001 50 26 N" becomes
  // the name "type", the word "1001" and the rest "50 26 N"; further blanks stay in the rest, so
  // typed text keeps its own. A trailing blank counts as an empty word: "tick " is an error where
  // "tick" means one tick.
  const std::string name = line.substr(0, space);
  Args args;
  if (space != std::string::npos) {
    const std::string after = line.substr(space + 1);
    const std::size_t next = after.find(' ');
    args.word = after.substr(0, next);
    args.hasWord = true;
    if (next != std::string::npos) args.rest = after.substr(next + 1);
  }
  for (const Command& command : Table()) {
    if (name == command.name) return (this->*command.handler)(args);
  }
  return Error("unknown command '" + name + "'");
}

// An id that is not a number and one that no control has both end as null, so callers need a
// single check.
HWND ScriptCommands::Control(const std::string& id) const {
  const std::optional<long> number = ParseNumber(id);
  if (!number) return nullptr;
  return ::GetDlgItem(m_hDialog, static_cast<int>(*number));
}

// With nothing after the id the rest is empty, which clears the control's text.
ScriptCommands::Lines ScriptCommands::Type(const Args& args) {
  const HWND control = Control(args.word);
  if (control == nullptr) return NoControl(args.word);
  // WM_SETTEXT, as typing raises it; wide, so that any script arrives as typed.
  ::SetWindowTextW(control, Utf8ToWide(args.rest).c_str());
  return {};
}

ScriptCommands::Lines ScriptCommands::Click(const Args& args) {
  const HWND control = Control(args.word);
  if (control == nullptr) return NoControl(args.word);
  ::SendMessageA(control, BM_CLICK, 0, 0);
  return {};
}

ScriptCommands::Lines ScriptCommands::Select(const Args& args) {
  const HWND control = Control(args.word);
  if (control == nullptr) return NoControl(args.word);
  // A zero-based index; -1 clears the selection. CB_SETCURSEL raises no notification of its own,
  // so CBN_SELCHANGE is sent after it; without that the dialog would not learn of the choice.
  const std::optional<long> index = ParseNumber(args.rest);
  if (!index) return Error("select needs an index");
  ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(*index), 0);
  ::SendMessageA(m_hDialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(control)), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control));
  return {};
}

// The Down key on the focused control, as the keyboard gives it: a closed
// list moves to its next item and tells the dialog itself.
ScriptCommands::Lines ScriptCommands::Down(const Args& args) {
  const HWND control = Control(args.word);
  if (control == nullptr) return NoControl(args.word);
  ::SetFocus(control);
  ::SendMessageA(control, WM_KEYDOWN, VK_DOWN, 0);
  ::SendMessageA(control, WM_KEYUP, VK_DOWN, 0);
  return {};
}

ScriptCommands::Lines ScriptCommands::Tick(const Args& args) {
  long count = 1;
  if (args.hasWord) {
    const std::optional<long> n = ParseNumber(args.word);
    if (!n || *n < 0) return Error("tick needs a count");
    count = *n;
  }
  for (long i = 0; i < count; ++i) {
    // Messages already queued are handled before each tick, so their effects are in place when the
    // timer handler runs. The tick is sent directly because the application discards the dialog's
    // queued WM_TIMER messages.
    m_pump();
    ::SendMessageA(m_hDialog, WM_TIMER, kDrainTimer, 0);
  }
  return {};
}

ScriptCommands::Lines ScriptCommands::SysCommand(const Args& args) {
  // Decimal only: SC_CLOSE, 0xF060, is written 61536.
  const std::optional<long> command = ParseNumber(args.word);
  if (!command) return Error("syscmd needs a command");
  ::SendMessageA(m_hDialog, WM_SYSCOMMAND, static_cast<WPARAM>(*command), 0);
  return {};
}

ScriptCommands::Lines ScriptCommands::Text(const Args& args) {
  const HWND control = Control(args.word);
  if (control == nullptr) return NoControl(args.word);
  return {WindowTextUtf8(control)};
}

ScriptCommands::Lines ScriptCommands::Checked(const Args& args) {
  const HWND control = Control(args.word);
  if (control == nullptr) return NoControl(args.word);
  // A box in the third, indeterminate state answers "0" too.
  return {::SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0"};
}

ScriptCommands::Lines ScriptCommands::Enabled(const Args& args) {
  const HWND control = Control(args.word);
  if (control == nullptr) return NoControl(args.word);
  return {::IsWindowEnabled(control) ? "1" : "0"};
}

ScriptCommands::Lines ScriptCommands::Sel(const Args& args) {
  const HWND control = Control(args.word);
  if (control == nullptr) return NoControl(args.word);
  // With no item selected the answer is -1 (CB_ERR).
  return {std::to_string(::SendMessageA(control, CB_GETCURSEL, 0, 0))};
}

// All items go on one line with '|' between them; an empty list answers one empty line.
ScriptCommands::Lines ScriptCommands::Items(const Args& args) {
  const HWND control = Control(args.word);
  if (control == nullptr) return NoControl(args.word);
  const LRESULT count = ::SendMessageA(control, CB_GETCOUNT, 0, 0);
  std::string joined;
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = ::SendMessageA(control, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    // The reported length leaves out the terminator, hence one byte more, and an error's negative
    // length counts as 0. Windows may report more than the text needs, so the item is cut at its
    // first null below.
    std::string item(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    ::SendMessageA(control, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(item.find('\0'));
    if (i > 0) joined += '|';
    joined += AnsiToUtf8(item);
  }
  return {joined};
}

ScriptCommands::Lines ScriptCommands::Menu(const Args& args) {
  const HMENU menu = ::GetSystemMenu(m_hDialog, FALSE);
  if (menu == nullptr) return {};
  const int count = ::GetMenuItemCount(menu);
  int first = 0;
  for (int i = 0; i < count; ++i) {
    const UINT id = ::GetMenuItemID(menu, i);
    // Remembers the place after the last system entry: if that one stands at position 6, the
    // listing starts at 7. GetMenuItemID gives -1 for a submenu, which as a UINT would also pass
    // the first test, so it is ruled out by name.
    if (id >= kFirstSystemCommand && id != static_cast<UINT>(-1)) first = i + 1;
  }
  // "menu all": the system's own entries too.
  if (args.word == "all") first = 0;
  Lines lines;
  for (int i = first; i < count; ++i) {
    const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    if (state & MF_SEPARATOR) {
      lines.emplace_back("separator");
      continue;
    }
    const std::string text = MenuTextUtf8(menu, static_cast<UINT>(i));
    // The id, the text and "1" or "0" for the check mark, with tabs between.
    lines.push_back(std::to_string(::GetMenuItemID(menu, i)) + "\t" + text + "\t" +
                    ((state & MF_CHECKED) ? "1" : "0"));
  }
  return lines;
}

// Lists direct children only. It takes the handle as a parameter because the application also
// calls it for the About box.
ScriptCommands::Lines ScriptCommands::ControlLines(HWND dialog) {
  Lines lines{"caption\t" + WindowTextUtf8(dialog)};
  HWND child = ::GetWindow(dialog, GW_CHILD);
  for (; child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    lines.push_back(std::to_string(::GetDlgCtrlID(child)) + "\t" + WindowTextUtf8(child));
  }
  return lines;
}

ScriptCommands::Lines ScriptCommands::Controls(const Args&) { return ControlLines(m_hDialog); }

ScriptCommands::Lines ScriptCommands::AboutControls(const Args&) {
  // The flag has to be set before the command is sent, because SendMessage does not return while
  // the box is open. Meanwhile the application's idle handler takes the flag, prints the listing
  // itself and presses OK, so this handler has no lines to answer.
  m_listAbout = true;
  ::SendMessageA(m_hDialog, WM_SYSCOMMAND, kAboutCommand, 0);
  // Drops a request that nobody took, as when no box opened, so that a later box is not listed by
  // mistake.
  m_listAbout = false;
  return {};
}

ScriptCommands::Lines ScriptCommands::Profile(const Args&) {
  const CString& name = AfxGetApp()->m_pszProfileName;
#ifdef _WIN32
  return {AnsiToUtf8(name.GetString())};
#else
  return {::PrivateProfilePath(name)};
#endif
}

// One entry into the profile file named, as the system writes it: "ok", or
// "error" and the system's error code, so that a test sees what the system
// refuses.
ScriptCommands::Lines ScriptCommands::WriteProbe(const Args& args) {
  // The name ends at the first blank; anything after it is ignored.
  if (!args.hasWord) return Error("write-probe needs a file name");
  ::SetLastError(ERROR_SUCCESS);
  // The last error was cleared just before, so a code reported below does not stem from an earlier
  // call.
  if (::WritePrivateProfileStringA("Probe", "Probe", "1", args.word.c_str())) return {"ok"};
  return {"error " + std::to_string(::GetLastError())};
}

ScriptCommands::Lines ScriptCommands::Close(const Args&) {
  // Never reset: if the dialog still runs at its next idle moment, the application sees this and
  // ends it with IDCANCEL.
  m_closing = true;
  // Escape, through the dialog's own loop, as the user presses it.
  HWND focus = ::GetFocus();
  // The key is posted rather than sent, as only a queued message passes through the dialog's loop,
  // where Escape becomes Cancel.
  if (focus == nullptr) focus = m_hDialog;
  ::PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 0);
  return {};
}

ScriptCommands::Lines ScriptCommands::Focus(const Args&) {
  const HWND focus = ::GetFocus();
  // Only a direct child of the dialog counts; the edit field inside a combo box, for one, answers
  // 0.
  const bool ours = focus != nullptr && ::GetParent(focus) == m_hDialog;
  return {std::to_string(ours ? ::GetDlgCtrlID(focus) : 0)};
}

ScriptCommands::Lines ScriptCommands::SysChar(const Args& args) {
  HWND focus = ::GetFocus();
  if (focus == nullptr) focus = m_hDialog;
#ifdef _WIN32
  for (const WCHAR c : Utf8ToWide(args.word)) ::PostMessageW(focus, WM_SYSCHAR, c, 1);
#else
  // The subset's windows take UTF-8, one byte per message.
  for (const char c : args.word) ::PostMessageA(focus, WM_SYSCHAR, static_cast<unsigned char>(c), 1);
#endif
  // The characters were only posted; handling them here lets the next command see their effect.
  m_pump();
  return {};
}

ScriptCommands::Lines ScriptCommands::Echo(const Args& args) {
  // "echo" alone answers an empty line, and blanks between words survive: "a  b" comes back
  // unchanged.
  return {args.hasWord ? args.word + (args.rest.empty() ? "" : " " + args.rest) : ""};
}

ScriptCommands::Lines ScriptCommands::WaitBytes(const Args& args) {
  // The reader thread stores what the receiver wrote a moment later; a
  // test waits for it here before it lets the timer drain the ring.
  const std::optional<long> count = ParseNumber(args.word);
  if (!count) return Error("wait-bytes needs a count");
  constexpr DWORD kTimeoutMs = 10000;
  const DWORD start = ::GetTickCount();
  // At least this many bytes, so a count already reached returns at once. Queued messages are not
  // handled during the wait.
  while (m_pending() < *count) {
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is 512
    // ms.
    if (::GetTickCount() - start > kTimeoutMs)
      return Error("only " + std::to_string(m_pending()) + " of " + std::to_string(*count) +
                   " bytes arrived");
    ::Sleep(1);
  }
  return {};
}
