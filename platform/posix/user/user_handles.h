// Opaque handles for the objects of the window manager. A handle is a number
// that a table maps to its object; a handle the table does not know (never
// issued, or its object is gone) finds nothing, so it is never dereferenced.
#pragma once

#include "win32_types.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tarnik::posix_user {

// Values are shared by all tables, so that a handle of one kind never
// collides with one of another kind, and are never reused.
UINT_PTR NextHandleValue();

// Lookups are the hot path (every message and window call makes one), so the
// table is one vector kept in issue order, which is ascending order too:
// a binary search without hashing, and Handles() is a plain copy.
template <typename Object>
class HandleTable {
public:
  using Pointer = std::shared_ptr<Object>;

  UINT_PTR Add(Pointer object) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Issued under the lock, so that values enter the vector in order.
    const UINT_PTR value = NextHandleValue();
    m_entries.emplace_back(value, std::move(object));
    return value;
  }
  Pointer Find(UINT_PTR value) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = Position(value);
    return found == m_entries.end() ? nullptr : found->second;
  }
  // The first of `handles` whose object satisfies `test`, under one lock;
  // a null handle if none.
  template <typename Handle, typename Test>
  Handle FindFirst(const std::vector<Handle>& handles, Test test) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Handle handle : handles) {
      const auto found = Position(reinterpret_cast<UINT_PTR>(handle));
      if (found != m_entries.end() && test(*found->second)) return handle;
    }
    return Handle{};
  }
  void Remove(UINT_PTR value) {
    Pointer gone;  // released outside the lock
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = Position(value);
    if (found == m_entries.end()) return;
    gone = std::move(found->second);
    m_entries.erase(found);
  }
  // Live handles in the order they were issued.
  std::vector<UINT_PTR> Handles() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<UINT_PTR> values;
    values.reserve(m_entries.size());
    for (const auto& entry : m_entries) values.push_back(entry.first);
    return values;
  }

private:
  using Entries = std::vector<std::pair<UINT_PTR, Pointer>>;

  typename Entries::const_iterator Position(UINT_PTR value) const {
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), value,
                                        [](const auto& entry, UINT_PTR v) { return entry.first < v; });
    return found != m_entries.end() && found->first == value ? found : m_entries.end();
  }
  typename Entries::iterator Position(UINT_PTR value) {
    const auto found = std::as_const(*this).Position(value);
    return m_entries.begin() + (found - m_entries.cbegin());
  }

  mutable std::mutex m_mutex;
  Entries m_entries;
};

template <typename Handle>
UINT_PTR HandleValue(Handle handle) {
  return reinterpret_cast<UINT_PTR>(handle);
}

template <typename Handle>
Handle HandleFrom(UINT_PTR value) {
  return reinterpret_cast<Handle>(value);
}

}  // namespace tarnik::posix_user
