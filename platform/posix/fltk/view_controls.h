// The kinds of control views, made by MakeControlView.
#pragma once

#include "view_control.h"

namespace tarnik::fltk_view {

std::unique_ptr<CViewControl> MakeEditView(const PosixWindowInfo& info);
std::unique_ptr<CViewControl> MakeButtonView(const PosixWindowInfo& info);
std::unique_ptr<CViewControl> MakeStaticView(const PosixWindowInfo& info);
std::unique_ptr<CViewControl> MakeComboView(const PosixWindowInfo& info);

// Where a check box or radio button's text begins on a 96 dpi screen: after its 13-pixel box
// and a gap.
constexpr int kCheckTextOffset = 17;
// The left margin of a group box caption on a 96 dpi screen.
constexpr int kGroupCaptionOffset = 8;

}  // namespace tarnik::fltk_view
