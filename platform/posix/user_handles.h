// Opaque handles for the objects of the window manager. A handle is a number
// that a table maps to its object; a handle the table does not know (never
// issued, or its object is gone) finds nothing, so it is never dereferenced.
#pragma once

#include "win32_types.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace posix_user {

// Values are shared by all tables, so that a handle of one kind never
// collides with one of another kind, and are never reused.
UINT_PTR NextHandleValue();

template <typename Object>
class HandleTable {
public:
    using Pointer = std::shared_ptr<Object>;

    UINT_PTR Add(Pointer object)
    {
        const UINT_PTR value = NextHandleValue();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_objects.emplace(value, std::move(object));
        m_order.push_back(value);
        return value;
    }
    Pointer Find(UINT_PTR value) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_objects.find(value);
        return found == m_objects.end() ? nullptr : found->second;
    }
    void Remove(UINT_PTR value)
    {
        Pointer gone;  // released outside the lock
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_objects.find(value);
        if (found == m_objects.end())
            return;
        gone = std::move(found->second);
        m_objects.erase(found);
        for (auto it = m_order.begin(); it != m_order.end(); ++it)
            if (*it == value) {
                m_order.erase(it);
                break;
            }
    }
    // Live handles in the order they were issued.
    std::vector<UINT_PTR> Handles() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_order;
    }

private:
    mutable std::mutex m_mutex;
    std::unordered_map<UINT_PTR, Pointer> m_objects;
    std::vector<UINT_PTR> m_order;
};

template <typename Handle>
UINT_PTR HandleValue(Handle handle)
{
    return reinterpret_cast<UINT_PTR>(handle);
}

template <typename Handle>
Handle HandleFrom(UINT_PTR value)
{
    return reinterpret_cast<Handle>(value);
}

}  // namespace posix_user
