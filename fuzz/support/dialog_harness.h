// The main dialog under libFuzzer: the program's own modal run, made once per
// process, with libFuzzer's loop running inside it as the dialog idles. Each
// input goes to a body on the shown dialog; the drain timer is held back, so
// that ticks come only from the body.
#pragma once

#include "app/tarnik_dlg.h"

#include <cstddef>
#include <cstdint>

using DialogInputBody = void (*)(CTarnikDlg& dialog, const std::uint8_t* data, std::size_t size);

// The fuzzer's main: a private profile directory, then the dialog.
int RunDialogFuzzer(int argc, char** argv, DialogInputBody body);

// Reports a broken invariant as a crash, with what broke.
void Require(bool holds, const char* what);

std::string WindowText(const CWnd& window);
