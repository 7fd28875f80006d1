// Message maps as tables: each class that handles messages returns a static
// MessageMap whose entries name a message (and for WM_COMMAND a notification
// code and a range of control ids) and a member function of that class. The
// map's base pointer chains it to the map of the base class.
//
//   const MessageMap* CMyDlg::GetMessageMap() const {
//     static const MessageMap map{CDialog::GetMessageMap(), {
//         MapPaint(&CMyDlg::OnPaint),
//         MapNotifyIds(EN_CHANGE, {1000, 1008}, &CMyDlg::OnChangeDms),
//         MapNotify(BN_CLICKED, 1005, &CMyDlg::OnEast),
//         MapNotifyIds(BN_CLICKED, {1011, 1012}, &CMyDlg::OnButton),  // OnButton(UINT id)
//     }};
//     return &map;
//   }
#pragma once

#include "platform/win32.h"

#include <initializer_list>
#include <type_traits>
#include <variant>
#include <vector>

class CCmdTarget;

// The handler signatures, as member functions of the handling object.
using VoidHandler = void (CCmdTarget::*)();
using SysCommandHandler = void (CCmdTarget::*)(UINT, LPARAM);
using TimerHandler = void (CCmdTarget::*)(UINT_PTR);
using IconHandler = HCURSOR (CCmdTarget::*)();
using MessageHandler = LRESULT (CCmdTarget::*)(WPARAM, LPARAM);
// A control notification whose handler is told the control's id, so that one
// handler serves several controls.
struct ControlHandler {
  void (CCmdTarget::*call)(UINT id);
};
using MessageMapHandler =
    std::variant<VoidHandler, SysCommandHandler, TimerHandler, IconHandler, MessageHandler, ControlHandler>;

struct MessageMapEntry {
  UINT message;
  UINT code;     // WM_COMMAND only: the notification code (0 for a command)
  UINT firstId;  // WM_COMMAND only: the control or command ids covered
  UINT lastId;
  MessageMapHandler handler;

  bool Matches(UINT message, UINT code, UINT id) const;
};

// One entry, or several from one line of the table (a list of ids).
struct MessageMapEntries {
  MessageMapEntries(MessageMapEntry entry) : items{std::move(entry)} {}
  MessageMapEntries(std::vector<MessageMapEntry> entries) : items(std::move(entries)) {}
  std::vector<MessageMapEntry> items;
};

struct MessageMap {
  MessageMap(const MessageMap* baseMap, std::initializer_list<MessageMapEntries> groups);

  const MessageMap* base;
  std::vector<MessageMapEntry> entries;
};

// Anything that owns a message map: windows and the application.
class CCmdTarget {
public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  virtual const MessageMap* GetMessageMap() const;

  // Runs the first matching entry of the map chain; FALSE when none matches.
  BOOL DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A command (code 0) or a control notification, by id.
  virtual BOOL OnCmdMsg(UINT id, UINT code);
};

namespace tarnik::message_map_detail {
template <class T, class R, class... Args>
auto AsTargetMember(R (T::*handler)(Args...)) {
  static_assert(std::is_base_of_v<CCmdTarget, T>, "handlers belong to a CCmdTarget");
  return static_cast<R (CCmdTarget::*)(Args...)>(handler);
}
}  // namespace tarnik::message_map_detail

// Any message; the handler is void() or LRESULT(WPARAM, LPARAM).
template <class T>
MessageMapEntry MapMessage(UINT message, void (T::*handler)()) {
  return {message, 0, 0, 0, tarnik::message_map_detail::AsTargetMember(handler)};
}
template <class T>
MessageMapEntry MapMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM)) {
  return {message, 0, 0, 0, tarnik::message_map_detail::AsTargetMember(handler)};
}
template <class T>
MessageMapEntry MapSysCommand(void (T::*handler)(UINT, LPARAM)) {
  return {WM_SYSCOMMAND, 0, 0, 0, tarnik::message_map_detail::AsTargetMember(handler)};
}
template <class T>
MessageMapEntry MapPaint(void (T::*handler)()) {
  return {WM_PAINT, 0, 0, 0, tarnik::message_map_detail::AsTargetMember(handler)};
}
template <class T>
MessageMapEntry MapQueryDragIcon(HCURSOR (T::*handler)()) {
  return {WM_QUERYDRAGICON, 0, 0, 0, tarnik::message_map_detail::AsTargetMember(handler)};
}
template <class T>
MessageMapEntry MapTimer(void (T::*handler)(UINT_PTR)) {
  return {WM_TIMER, 0, 0, 0, tarnik::message_map_detail::AsTargetMember(handler)};
}
// WM_COMMAND with code 0: a menu command, or BN_CLICKED of a button.
template <class T>
MessageMapEntry MapCommand(UINT id, void (T::*handler)()) {
  return {WM_COMMAND, 0, id, id, tarnik::message_map_detail::AsTargetMember(handler)};
}
// A control notification (EN_CHANGE, BN_CLICKED, CBN_SELCHANGE, ...).
template <class T>
MessageMapEntry MapNotify(UINT code, UINT id, void (T::*handler)()) {
  return {WM_COMMAND, code, id, id, tarnik::message_map_detail::AsTargetMember(handler)};
}
template <class T>
MessageMapEntry MapNotifyRange(UINT code, UINT firstId, UINT lastId, void (T::*handler)()) {
  return {WM_COMMAND, code, firstId, lastId, tarnik::message_map_detail::AsTargetMember(handler)};
}
template <class T>
MessageMapEntry MapNotify(UINT code, UINT id, void (T::*handler)(UINT)) {
  return {WM_COMMAND, code, id, id, ControlHandler{tarnik::message_map_detail::AsTargetMember(handler)}};
}
// Handler void() or void(UINT id).
template <class Handler>
std::vector<MessageMapEntry> MapNotifyIds(UINT code, std::initializer_list<UINT> ids, Handler handler) {
  std::vector<MessageMapEntry> entries;
  for (const UINT id : ids) entries.push_back(MapNotify(code, id, handler));
  return entries;
}
