/*
 * Checks CString's slicing, trimming, searching, joining, direct buffer access and formatting.
 * Trimming and upper-casing change the object itself, so the order of calls on one string matters.
 */
#include "platform/cstring.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

TEST(CStringTest, SlicesStayInsideTheString) {
  const CString text("KO50FK");
  EXPECT_EQ(text.Left(2), "KO");
  EXPECT_EQ(text.Left(99), "KO50FK");
  // Counts beyond either end are clamped rather than refused.
  EXPECT_EQ(text.Left(-1), "");
  EXPECT_EQ(text.Mid(2), "50FK");
  EXPECT_EQ(text.Mid(2, 2), "50");
  EXPECT_EQ(text.Mid(4, 99), "FK");
  EXPECT_EQ(text.Mid(99), "");
  EXPECT_EQ(text.Right(2), "FK");
  EXPECT_EQ(text.Right(99), "KO50FK");
  EXPECT_EQ(text.GetAt(1), 'O');
  // The index equal to the length reads the terminating zero.
  EXPECT_EQ(text.GetAt(6), '\0');
}

TEST(CStringTest, TrimsUpperCasesAndFinds) {
  CString text(" \tko50fk \r\n");
  text.Trim();
  EXPECT_EQ(text, "ko50fk");
  EXPECT_EQ(text.MakeUpper(), "KO50FK");
  EXPECT_EQ(text.Find('5'), 2);
  EXPECT_EQ(text.Find("FK"), 4);
  EXPECT_EQ(text.Find('F', 5), -1);
  // A start beyond the end finds nothing.
  EXPECT_EQ(text.Find('K', 99), -1);

  CString left("  a b  ");
  // Trims a copy, so the original still has its leading spaces for the next check.
  EXPECT_EQ(CString(left).TrimLeft(), "a b  ");
  EXPECT_EQ(left.TrimRight(), "  a b");
}

TEST(CStringTest, JoinsComparesAndKeepsEveryByte) {
  CString text = CString("$GP") + "GGA" + ',';
  text += static_cast<char>(0xB0);
  EXPECT_EQ(text.GetLength(), 8);
  // Where char is signed, 0xB0 reads as a negative number and would not equal the constant without
  // the cast.
  EXPECT_EQ(static_cast<unsigned char>(text.GetAt(7)), 0xB0);
  EXPECT_TRUE(CString("abc") == "abc");
  EXPECT_TRUE("abc" != CString("abd"));
  EXPECT_TRUE(CString(nullptr).IsEmpty());
  text.Empty();
  EXPECT_TRUE(text.IsEmpty());
}

TEST(CStringTest, BufferEndsAtItsZeroOrAtTheGivenLength) {
  CString text("old");
  char* buffer = text.GetBuffer(16);
  std::strcpy(buffer, "JJ00AA");
  // With no length given, the string ends at the first zero in the buffer.
  text.ReleaseBuffer();
  EXPECT_EQ(text, "JJ00AA");
  // Asking for less room than the string has must not cut it: four characters are kept afterwards.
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
  // The locale is restored before the check, so later tests run under "C" even if this one fails.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(text, "1,500|2");
}
