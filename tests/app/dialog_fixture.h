// Runs the main dialog modally and hands it to a test body once it is shown;
// the body works it through messages only.
#pragma once

#include "app/tarnik_dlg.h"

#include <functional>
#include <string>

// The profile starts empty; the body runs on the shown dialog, which then
// ends. `sources` stands in for the reader's devices.
void WithDialog(const std::function<void(CTarnikDlg&)>& body, PortSourceFactory sources = {});

// Typing into an edit (WM_SETTEXT); a click on a button.
void Type(CTarnikDlg& dialog, int id, const char* text);
void Click(CTarnikDlg& dialog, int id);
std::string Text(const CTarnikDlg& dialog, int id);
// The chosen item of the port list, told to the dialog.
void ChoosePort(CTarnikDlg& dialog, int index);
void Tick(CTarnikDlg& dialog);
