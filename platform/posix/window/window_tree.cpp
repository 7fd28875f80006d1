// Relations between windows: parents, owners, siblings.
#include "window/window_create.h"

#include <algorithm>
#include <cstring>

using namespace tarnik::posix_user;

namespace {

// The siblings of a window in Z order: its parent's children, or the
// top-level windows of its thread.
std::vector<HWND> SiblingsOf(const Window& window) {
  // Both branches return a copy, so callers can walk it while the tree changes. A child whose
  // parent is gone has no siblings here, not even itself.
  if (!IsTopLevel(window)) {
    const WindowPtr parent = LookupWindow(window.parent);
    return parent ? parent->children : std::vector<HWND>{};
  }
  std::vector<HWND> siblings;
  for (HWND top : AllTopLevelWindows()) {
    const WindowPtr other = LookupWindow(top);
    if (other && other->thread == window.thread) siblings.push_back(top);
  }
  return siblings;
}

}  // namespace

BOOL IsWindow(HWND hwnd) { return LookupWindow(hwnd) ? TRUE : FALSE; }

HWND GetParent(HWND hwnd) {
  // Any thread may ask: this uses LookupWindow, without the ownership check.
  const WindowPtr window = LookupWindow(hwnd);
  if (!window) {
    SetLastErrorValue(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (!IsTopLevel(*window)) return window->parent;
  // A popup's "parent" is its owner.
  return (window->style & WS_POPUP) ? window->owner : nullptr;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  const WindowPtr window = LookupWindow(hwnd);
  if (!window) {
    SetLastErrorValue(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  switch (relation) {
    case GW_CHILD:
      return window->children.empty() ? nullptr : window->children.front();
    case GW_OWNER:
      // A child has no owner, so the answer for it is null.
      return IsTopLevel(*window) ? window->owner : nullptr;
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV: {
      const std::vector<HWND> siblings = SiblingsOf(*window);
      if (siblings.empty()) return nullptr;
      if (relation == GW_HWNDFIRST) return siblings.front();
      if (relation == GW_HWNDLAST) return siblings.back();
      // Neighbours are found by position and do not wrap round: among A, B, C the next of B is C,
      // while the previous of A and the next of C are null.
      const auto at = std::find(siblings.begin(), siblings.end(), hwnd);
      if (at == siblings.end()) return nullptr;
      if (relation == GW_HWNDNEXT) return at + 1 == siblings.end() ? nullptr : *(at + 1);
      return at == siblings.begin() ? nullptr : *(at - 1);
    }
    default:
      return nullptr;
  }
}

int GetClassNameA(HWND hwnd, LPSTR name, int size) {
  const WindowPtr window = LookupWindow(hwnd);
  if (!window || !name || size <= 0) {
    // Only a bad window sets the last error; a missing or empty buffer just returns 0.
    if (!window) SetLastErrorValue(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const char* className = ClassNameOf(window->kind);
  // One byte is kept for the terminator: a six-letter name with size 4 copies three letters and
  // returns 3.
  const int length = std::min(static_cast<int>(std::strlen(className)), size - 1);
  std::memcpy(name, className, static_cast<std::size_t>(length));
  name[length] = '\0';
  return length;
}
