#include "gps/line_cutter.h"

#include <algorithm>

namespace {

std::size_t FindLineEnd(std::string_view chunk, std::size_t from) {
  for (std::size_t i = from; i < chunk.size(); ++i)
    if (chunk[i] == '\r' || chunk[i] == '\n') return i;
  return std::string_view::npos;
}

}  // namespace

void CLineCutter::Take(std::string_view chunk) {
  m_Chunk = chunk;
  m_nAt = 0;
}

bool CLineCutter::Next(std::string_view& line) {
  if (m_bHandedOut) {
    m_strUnfinished.clear();
    m_bHandedOut = false;
  }
  while (m_nAt < m_Chunk.size()) {
    const std::size_t end = FindLineEnd(m_Chunk, m_nAt);
    if (end == std::string_view::npos) {
      Keep(m_Chunk.substr(m_nAt));
      m_nAt = m_Chunk.size();
      return false;
    }
    const std::string_view piece = m_Chunk.substr(m_nAt, end - m_nAt);
    m_nAt = end + 1;
    // A line within the chunk is handed out where it lies, uncopied.
    if (m_strUnfinished.empty()) {
      if (piece.empty()) continue;
      line = piece.substr(0, kMaxLine);
      return true;
    }
    Keep(piece);
    line = m_strUnfinished;
    m_bHandedOut = true;
    return true;
  }
  return false;
}

std::string_view CLineCutter::Unfinished() const {
  return m_bHandedOut ? std::string_view() : std::string_view(m_strUnfinished);
}

void CLineCutter::Clear() {
  m_strUnfinished.clear();
  m_bHandedOut = false;
  m_Chunk = {};
  m_nAt = 0;
}

void CLineCutter::Keep(std::string_view piece) {
  const std::size_t room = kMaxLine - std::min(kMaxLine, m_strUnfinished.size());
  m_strUnfinished.append(piece.substr(0, room));
}
