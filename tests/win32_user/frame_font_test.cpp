// The font Windows draws the glyphs of caption, scroll and combo buttons
// with: without it, a frame that Wine draws itself shows letters instead.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

int CALLBACK CountFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  ++*reinterpret_cast<int*>(found);
  return 1;
}

}  // namespace

TEST(FrameFont, MarlettIsInstalled) {
  HDC screen = GetDC(nullptr);
  LOGFONTA wanted = {};
  wanted.lfCharSet = SYMBOL_CHARSET;
  lstrcpyA(wanted.lfFaceName, "Marlett");
  int found = 0;
  EnumFontFamiliesExA(screen, &wanted, CountFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  EXPECT_GT(found, 0) << "no Marlett: install fonts-wine and run scripts/wine-prefix.sh";
}
