// The receiver's bytes, in chunks as they are drained, cut into lines at CR
// or LF. Empty lines are skipped; a line still open at the end of a chunk is
// kept for the next one. A line longer than kMaxLine keeps its first
// kMaxLine characters and drops the rest, so a stream that never ends a
// line cannot grow memory; the interpreter takes no line that long anyway.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CLineCutter {
public:
  static constexpr std::size_t kMaxLine = 200;

  // The next chunk; it must outlive the calls to Next that hand out its
  // lines, and the previous chunk must have been read to its end.
  void Take(std::string_view chunk);
  // The next complete line, without its line end; valid until the next
  // call. False once the chunk holds no further line end.
  bool Next(std::string_view& line);
  // The chunk's lines, one call of onLine each.
  template <typename OnLine>
  void Cut(std::string_view chunk, OnLine&& onLine) {
    Take(chunk);
    for (std::string_view line; Next(line);) onLine(line);
  }
  // The line begun and not yet ended.
  std::string_view Unfinished() const;
  void Clear();

private:
  void Keep(std::string_view piece);
  // Where the line at m_nAt ends in the chunk, or npos.
  std::size_t FindLineEnd();

  std::string_view m_Chunk;
  std::size_t m_nAt = 0;
  // The chunk's first LF at or after m_nAt once searched (npos: none left).
  std::size_t m_nLf = 0;
  bool m_bLfKnown = false;
  std::string m_strUnfinished;
  // m_strUnfinished was handed out as a line and is cleared at the next call.
  bool m_bHandedOut = false;
};
