// Why a port would not open, for the owner to tell the user. The reader's
// codes stay as they are; this only says more about code 3.
#pragma once

enum class EPortFailure {
  None,
  InUse,         // another program holds the device
  NoPermission,  // the user may not open the device
  NoDevice,      // nothing by that name (or no gpsd answering)
  LineRefused,   // the device took the open but not the line settings
  Other,
};
