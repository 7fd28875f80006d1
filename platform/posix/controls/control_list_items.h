// The item list that combo boxes, list boxes and ComboBoxEx32 share.
#pragma once

#include "window/window_object.h"

#include <cstddef>
#include <string>

namespace tarnik::posix_user::list_items {

std::string TextOf(LPARAM text);
// Where a sorted list takes a new text: after the equal ones.
std::size_t SortedPosition(const ListState& list, const std::string& text);
// At index, or at the end for -1; CB_ERR outside the list.
LRESULT Insert(Window& window, int index, const std::string& text);
void SetSelection(Window& window, int index);
// The messages lists of all three kinds answer alike, under CB_* numbers.
bool CommonListMessage(Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

}  // namespace tarnik::posix_user::list_items
