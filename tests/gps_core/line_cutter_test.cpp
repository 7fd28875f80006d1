/*
 * Feeds byte chunks to a line cutter and checks both the lines it hands to a callback and the text
 * it still holds. CR and LF each end a line, empty lines are skipped, and a line keeps its first
 * 200 bytes. Unended text carries over between calls until an end arrives or Clear drops it.
 */
#include "gps/line_cutter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SCutCase {
  const char* szWhat;
  std::vector<std::string> chunks;
  std::vector<std::string> lines;
  // Held after the last chunk; empty when that chunk finished its line.
  std::string strUnfinished;
};

std::vector<std::string> CutAll(CLineCutter& cutter, const std::vector<std::string>& chunks) {
  std::vector<std::string> lines;
  for (const std::string& chunk : chunks)
    cutter.Cut(chunk, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(LineCutter, CutsChunksIntoLines) {
  const std::string x250(250, 'x');
  // Two of these make 600 bytes without an end, of which 200 stay held.
  const std::string u300(300, 'u');
  const SCutCase cases[] = {
      {"CR LF", {"$A,1\r\n$B,2\r\n"}, {"$A,1", "$B,2"}, ""},
      {"LF alone, CR alone, empty lines skipped", {"a\n\n\rb\r\r\nc"}, {"a", "b"}, "c"},
      {"several CR lines before the first LF", {"a\rb\rc\nd\re\n"}, {"a", "b", "c", "d", "e"}, ""},
      {"a line across chunks", {"$GP", "GGA,1", "*00\r\n$GPR"}, {"$GPGGA,1*00"}, "$GPR"},
      {"CR ends one chunk, LF begins the next", {"a\r", "\nb\n"}, {"a", "b"}, ""},
      {"empty chunks", {"", "a", "", "\n", ""}, {"a"}, ""},
      {"every byte value but the ends kept",
       {std::string("a\0b\xff\x7f\t", 6) + "\n"},
       {std::string("a\0b\xff\x7f\t", 6)},
       ""},
      {"a long line keeps its first 200", {x250 + "\nok\n"}, {std::string(200, 'x'), "ok"}, ""},
      {"exactly 200 kept whole", {std::string(200, 'e') + "\r\n"}, {std::string(200, 'e')}, ""},
      {"capped across chunks",
       {std::string(150, 'y'), std::string(100, 'z') + "\nok\n"},
       {std::string(150, 'y') + std::string(50, 'z'), "ok"},
       ""},
      {"an unended stream stays at 200", {u300, u300}, {}, std::string(200, 'u')},
      {"a capped line's rest never starts a line",
       {std::string(199, 'p'), "qrs", "tu\nv\n"},
       {std::string(199, 'p') + "q", "v"},
       ""},
  };
  for (const SCutCase& c : cases) {
    SCOPED_TRACE(c.szWhat);
    // A fresh cutter per case, or a leftover such as "c" would begin the next case's first line.
    CLineCutter cutter;
    EXPECT_EQ(CutAll(cutter, c.chunks), c.lines);
    EXPECT_EQ(cutter.Unfinished(), c.strUnfinished);
  }
}

TEST(LineCutter, ClearDropsTheUnfinishedLine) {
  CLineCutter cutter;
  EXPECT_TRUE(CutAll(cutter, {"$GPGGA,stale"}).empty());
  cutter.Clear();
  EXPECT_EQ(cutter.Unfinished(), "");
  // Without Clear this would give "$GPGGA,stale$GPRMC".
  EXPECT_EQ(CutAll(cutter, {"$GPRMC\r\n"}), std::vector<std::string>{"$GPRMC"});
}

}  // namespace
