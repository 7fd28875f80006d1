// Menus as objects behind handles. Only popup menus exist: the system menu
// of each window and what is appended to it.
#pragma once

#include "win32_user.h"

namespace tarnik::posix_user {

void DestroySystemMenu(HMENU menu);

}  // namespace tarnik::posix_user
