/*
 * Finds the handler for a message by walking the tables from the most derived class to the root
 * and calls it with the parameters its signature asks for. The first match wins, so a derived
 * class overrides its base, and within a table earlier entries go first. OnCmdMsg feeds commands
 * into the same search by packing them as WM_COMMAND.
 */
#include "platform/message_map.h"

namespace {

// Cracks the message's parameters for the handler's signature.
struct HandlerCall {
  CCmdTarget* target;
  WPARAM wParam;
  LPARAM lParam;

  LRESULT operator()(VoidHandler handler) const {
    (target->*handler)();
    return 0;
  }
  LRESULT operator()(SysCommandHandler handler) const {
    (target->*handler)(static_cast<UINT>(wParam), lParam);
    return 0;
  }
  LRESULT operator()(TimerHandler handler) const {
    (target->*handler)(static_cast<UINT_PTR>(wParam));
    return 0;
  }
  LRESULT operator()(IconHandler handler) const { return reinterpret_cast<LRESULT>((target->*handler)()); }
  LRESULT operator()(MessageHandler handler) const { return (target->*handler)(wParam, lParam); }
  LRESULT operator()(ControlHandler handler) const {
    (target->*handler.call)(LOWORD(wParam));
    return 0;
  }
};

}  // namespace

bool MessageMapEntry::Matches(UINT msg, UINT notifyCode, UINT id) const {
  if (msg != message) return false;
  if (msg != WM_COMMAND) return true;
  // Both ends count: a range of 1000 to 1008 covers nine ids.
  return notifyCode == code && id >= firstId && id <= lastId;
}

MessageMap::MessageMap(const MessageMap* baseMap, std::initializer_list<MessageMapEntries> groups)
    : base(baseMap) {
  for (const MessageMapEntries& group : groups) {
    entries.insert(entries.end(), group.items.begin(), group.items.end());
  }
}

// The root of the chain: no entries and a null base, which ends the search in DispatchMapped.
const MessageMap* CCmdTarget::GetMessageMap() const {
  static const MessageMap map{nullptr, {}};
  return &map;
}

BOOL CCmdTarget::DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const UINT code = message == WM_COMMAND ? HIWORD(wParam) : 0;
  const UINT id = message == WM_COMMAND ? LOWORD(wParam) : 0;
  for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
    for (const MessageMapEntry& entry : map->entries) {
      if (!entry.Matches(message, code, id)) continue;
      // The variant's stored signature picks the operator(); handlers returning void give 0.
      const LRESULT value = std::visit(HandlerCall{this, wParam, lParam}, entry.handler);
      if (result) *result = value;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
  return DispatchMapped(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0, nullptr);
}
