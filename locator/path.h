#pragma once

#include "locator/arc_seconds.h"
#include "locator/sphere.h"

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string_view>

// A result text held in place: the distance text is longer than the
// standard string's inline buffer, and paths are computed on every keystroke
// and every fix, so a heap allocation per text would cost more than the text.
class PathText {
public:
  // Far beyond the longest text ("20015 km (12437 miles)" with a long decimal point).
  static constexpr std::size_t kCapacity = 63;

  PathText() = default;
  // Keeps at most kCapacity characters of [begin, end).
  PathText(const char* begin, const char* end) {
    const std::size_t length = static_cast<std::size_t>(end - begin);
    m_nSize = length < kCapacity ? length : kCapacity;
    std::memcpy(m_text, begin, m_nSize);
    m_text[m_nSize] = '\0';
  }

  // Writes the text in place, without a buffer to copy from: `write` gets
  // room for kCapacity characters and returns the text's end.
  template <typename Writer>
  void WriteInPlace(Writer write) {
    const char* const end = write(m_text);
    m_nSize = static_cast<std::size_t>(end - m_text);
    m_text[m_nSize] = '\0';
  }

  const char* c_str() const { return m_text; }
  std::size_t size() const { return m_nSize; }
  bool empty() const { return m_nSize == 0; }
  std::string_view view() const { return {m_text, m_nSize}; }

  friend bool operator==(const PathText& text, std::string_view other) { return text.view() == other; }
  friend bool operator!=(const PathText& text, std::string_view other) { return text.view() != other; }
  friend bool operator==(std::string_view other, const PathText& text) { return text.view() == other; }
  friend bool operator!=(std::string_view other, const PathText& text) { return text.view() != other; }
  friend std::ostream& operator<<(std::ostream& out, const PathText& text) { return out << text.view(); }

private:
  char m_text[kCapacity + 1] = {};
  std::size_t m_nSize = 0;
};

struct PathTexts {
  PathText distance;   // e.g. "1946 km (1210 miles)"
  PathText direction;  // e.g. "60 Deg"; empty when there is no direction to show
};

// One way round the great circle between two positions, on the program's
// sphere (one minute of arc is one nautical mile).
struct PathFigures {
  double kilometres;
  double miles;
  double bearing;  // initial direction, degrees clockwise from north, [0, 360); NaN when there is none
};

// The shorter way: the numbers behind ComputePath's texts. All NaN when a
// coordinate is not a finite number.
PathFigures ShortPathFigures(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat);

// Great-circle distance and initial direction from My QTH to the target, as
// the dialog shows them. Numbers use the decimal point of the C locale in
// force. Both texts are empty when a coordinate is not a finite number.
PathTexts ComputePath(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat);
