#include "gps/line_cutter.h"

#include <algorithm>
#include <cstring>

void CLineCutter::Take(std::string_view chunk) {
  m_Chunk = chunk;
  m_nAt = 0;
  m_bLfKnown = false;
}

// memchr for each end in turn. The next LF is kept until it is passed, so
// that a stream of CRs alone is not searched to its end for an LF at every
// line; the CR is looked for only up to that LF.
std::size_t CLineCutter::FindLineEnd() {
  const char* const data = m_Chunk.data();
  if (!m_bLfKnown || (m_nLf != std::string_view::npos && m_nLf < m_nAt)) {
    const void* const lf = std::memchr(data + m_nAt, '\n', m_Chunk.size() - m_nAt);
    m_nLf = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - data)
                          : std::string_view::npos;
    m_bLfKnown = true;
  }
  const std::size_t limit = m_nLf == std::string_view::npos ? m_Chunk.size() : m_nLf;
  const void* const cr = std::memchr(data + m_nAt, '\r', limit - m_nAt);
  return cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : m_nLf;
}

bool CLineCutter::Next(std::string_view& line) {
  if (m_bHandedOut) {
    m_strUnfinished.clear();
    m_bHandedOut = false;
  }
  while (m_nAt < m_Chunk.size()) {
    const std::size_t end = FindLineEnd();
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
  m_bLfKnown = false;
}

void CLineCutter::Keep(std::string_view piece) {
  const std::size_t room = kMaxLine - std::min(kMaxLine, m_strUnfinished.size());
  m_strUnfinished.append(piece.substr(0, room));
}
