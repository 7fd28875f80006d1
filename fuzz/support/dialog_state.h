// Puts the shown main dialog back to its state after start-up between two
// inputs, and checks what must hold whatever the input was.
#pragma once

#include "app/tarnik_dlg.h"

// Empty edits, no hemisphere chosen, no fix, no target, nothing stored.
void ResetDialog(CTarnikDlg& dialog);

// Results and status lines short and free of "nan"/"inf", stored positions
// finite (unless the input could spell a number beyond the double range:
// finiteExpected false).
void CheckDialog(CTarnikDlg& dialog, bool finiteExpected);
// What an entry flow writes into a locator edit: nothing or a locator.
void CheckWrittenLocator(CTarnikDlg& dialog, int id);

// The edits of one side in the order lon deg/min/sec, lat deg/min/sec.
struct SideControls {
  int dms[6];
  int locator;
  int hemispheres[4];
};
extern const SideControls kMySide;
extern const SideControls kTargetSide;
