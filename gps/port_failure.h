// Why a port would not open, or why its device is not there now, for the
// owner to tell the user.
#pragma once

enum class EPortFailure {
  None,
  InUse,         // another program holds the device
  NoPermission,  // the user may not open the device
  NoDevice,      // nothing by that name (or no gpsd answering)
  LineRefused,   // the device took the open but not the line settings
  NoThread,      // the reader's thread, or the events it waits on, could not be made
  Other,
};
