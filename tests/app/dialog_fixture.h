// Runs the main dialog modally and hands it to a test body once it is shown.
#pragma once

#include "app/tarnik_dlg.h"

#include <functional>
#include <string>

// The profile starts empty; the body runs on the shown dialog, which then ends.
void WithDialog(const std::function<void(CTarnikDlg&)>& body);

// One line as the drain hands it over (any bytes, NUL included).
void Feed(CTarnikDlg& dialog, const std::string& line);
// The first line of a run is always dropped: this spends it.
void SpendFirstLine(CTarnikDlg& dialog);

std::string Text(const CWnd& control);
