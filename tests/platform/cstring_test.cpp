/*
 * Checks that CString joins, compares, formats and lends out its buffer as its callers expect,
 * including bytes above 127 and the decimal separator of the current locale.
 */
#include "platform/cstring.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

TEST(CStringTest, JoinsComparesAndKeepsEveryByte) {
  CString text = CString("$GP") + "GGA,";
  text += "\xB0";
  EXPECT_EQ(text.GetLength(), 8);
  // The seven characters before it put the added byte at index 7. The cast matters where char is
  // signed and the byte would read as negative.
  EXPECT_EQ(static_cast<unsigned char>(text.str()[7]), 0xB0);
  EXPECT_TRUE(CString("abc") == "abc");
  EXPECT_TRUE("abc" != CString("abd"));
  EXPECT_TRUE(CString("abc") < CString("abd"));
  EXPECT_TRUE(CString(nullptr).IsEmpty());
  text.Empty();
  EXPECT_TRUE(text.IsEmpty());
}

TEST(CStringTest, BufferEndsAtItsZeroOrAtTheGivenLength) {
  CString text("old");
  char* buffer = text.GetBuffer(16);
  std::strcpy(buffer, "JJ00AA");
  text.ReleaseBuffer();
  EXPECT_EQ(text, "JJ00AA");
  // Asking for less than the present length keeps the text, so four of its six characters can
  // still be kept.
  text.GetBuffer(2);
  text.ReleaseBuffer(4);
  EXPECT_EQ(text, "JJ00");
}

TEST(CStringTest, FormatFollowsTheNumericLocaleInForce) {
  CString text;
  text.Format("%i|%g|%.3f km", 42, -37.25, 1.5);
  EXPECT_EQ(text, "42|-37.25|1.500 km");
  if (!std::setlocale(LC_NUMERIC, CommaLocaleName())) GTEST_SKIP() << "no comma locale";
  text.Format("%.3f|%.0f", 1.5, 2.0);
  // Restored before the check, so a failure cannot leave the comma to later tests.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(text, "1,500|2");
}
