// The whole class library.
#pragma once

#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/ddx.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/message_map.h"
#include "platform/paint_dc.h"
#include "platform/winapp.h"
#include "platform/wnd.h"
