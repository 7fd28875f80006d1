/*
 * Splits the text of a profile into classified lines, answers queries by walking them, and joins
 * them again for writing. Parsed and newly made lines both pass through ClassifyLine, so a line's
 * name and value agree with its text. Sections are not stored but derived from m_lines on each
 * call, and lookups and edits work on the resulting indices. Inserting or erasing a line therefore
 * makes ranges and indices found earlier stale.
 */
#include "profile/profile_document.h"

#include "text/codepage_utf.h"

namespace tarnik::profile {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  // 0x1A is the old end-of-file mark that some editors still leave behind.
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\x1A';
}

bool SameName(std::string_view a, std::string_view b) { return codepage::EqualsIgnoreCaseUtf8(a, b); }

}  // namespace

// The result is a view into the caller's text and must not outlive it.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

ProfileDocument::Line ProfileDocument::ClassifyLine(std::string text, std::string ending) {
  Line line{std::move(text), std::move(ending), Kind::Other, {}, {}};
  // The view has to be taken from line.text, because the parameter has already been moved from.
  const std::string_view trimmed = TrimBlanks(line.text);
  if (!trimmed.empty() && trimmed.front() == '[') {
    // The last bracket closes the name and whatever follows it is ignored: "[Main] note" is
    // section "Main", and "[a]b]" is "a]b". A line with no closing bracket may still be an entry
    // below.
    const std::size_t close = trimmed.rfind(']');
    if (close != std::string_view::npos) {
      line.kind = Kind::Section;
      line.name = std::string(TrimBlanks(trimmed.substr(1, close - 1)));
      return line;
    }
  }
  // The first equals sign splits, so "a=b=c" is key "a" with value "b=c". A line such as "; x=1"
  // also becomes an entry, named "; x", which is why KeyNames filters on the semicolon.
  const std::size_t equals = trimmed.find('=');
  if (equals != std::string_view::npos) {
    line.kind = Kind::Entry;
    line.name = std::string(TrimBlanks(trimmed.substr(0, equals)));
    line.value = std::string(TrimBlanks(trimmed.substr(equals + 1)));
  }
  return line;
}

ProfileDocument ProfileDocument::Parse(std::string_view text) {
  ProfileDocument document;
  // Left in place, the mark would hide a header on the first line, which must start with a
  // bracket. Serialize puts it back.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    document.m_byteOrderMark = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  bool newlineKnown = false;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view body = lf == std::string_view::npos ? text : text.substr(0, lf);
    std::string ending;
    if (lf != std::string_view::npos) {
      ending = "\n";
      if (!body.empty() && body.back() == '\r') {
        body.remove_suffix(1);
        ending = "\r\n";
      }
      // New lines follow the file's own convention.
      if (!newlineKnown) {
        document.m_newline = ending;
        newlineKnown = true;
      }
    }
    document.m_lines.push_back(ClassifyLine(std::string(body), std::move(ending)));
    // Text that ends in a line feed is used up here, so no extra empty line is recorded after it.
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
  }
  return document;
}

std::string ProfileDocument::Serialize() const {
  std::string out;
  if (m_byteOrderMark) out += kByteOrderMark;
  for (const Line& line : m_lines) {
    out += line.text;
    out += line.ending;
  }
  return out;
}

// The leading range always comes first, even when empty. The lines "a=1", "[X]", "b=2" give {npos,
// 0, 1} and {1, 2, 3}.
std::vector<ProfileDocument::Range> ProfileDocument::Sections() const {
  std::vector<Range> sections;
  Range current{std::string::npos, 0, 0};
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    if (m_lines[i].kind == Kind::Section) {
      current.end = i;
      sections.push_back(current);
      current = Range{i, i + 1, i + 1};
    }
  }
  current.end = m_lines.size();
  sections.push_back(current);
  return sections;
}

std::optional<ProfileDocument::Range> ProfileDocument::FindSection(std::string_view name) const {
  name = TrimBlanks(name);
  for (const Range& range : Sections()) {
    const std::string_view sectionName =
        range.header == std::string::npos ? std::string_view() : std::string_view(m_lines[range.header].name);
    // Lines before the first header count only when there are any.
    if (range.header == std::string::npos && range.begin == range.end) continue;
    if (SameName(sectionName, name)) return range;
  }
  return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::FindEntry(const Range& section, std::string_view key) const {
  key = TrimBlanks(key);
  for (std::size_t i = section.begin; i < section.end; ++i) {
    if (m_lines[i].kind == Kind::Entry && SameName(m_lines[i].name, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto entry = FindEntry(*range, key);
  if (!entry) return std::nullopt;
  return m_lines[*entry].value;
}

// Sections that repeat a name are listed each time, and the unnamed leading lines are not listed.
std::vector<std::string> ProfileDocument::SectionNames() const {
  std::vector<std::string> names;
  for (const Line& line : m_lines) {
    if (line.kind == Kind::Section) names.push_back(line.name);
  }
  return names;
}

std::vector<std::string> ProfileDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  if (const auto range = FindSection(section)) {
    for (std::size_t i = range->begin; i < range->end; ++i) {
      const Line& line = m_lines[i];
      // Lines commented out with a semicolon are no entries to list.
      if (line.kind == Kind::Entry && (line.name.empty() || line.name.front() != ';'))
        names.push_back(line.name);
    }
  }
  return names;
}

// Without this, a header appended next would be joined to an unterminated last line when the text
// is serialized.
void ProfileDocument::EndLastLine() {
  if (!m_lines.empty() && m_lines.back().ending.empty()) m_lines.back().ending = m_newline;
}

ProfileDocument::Line ProfileDocument::MakeLine(std::string text) const {
  return ClassifyLine(std::move(text), m_newline);
}

bool ProfileDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);

  const auto range = FindSection(section);
  if (!range) {
    EndLastLine();
    m_lines.push_back(MakeLine("[" + std::string(section) + "]"));
    m_lines.push_back(MakeLine(std::string(key) + "=" + std::string(value)));
    return true;
  }
  if (const auto entry = FindEntry(*range, key)) {
    Line& line = m_lines[*entry];
    // The stored value is trimmed, so the new one is trimmed for the comparison too; a difference
    // in trailing blanks alone is no change.
    if (line.value == TrimBlanks(value)) return false;
    // The key keeps the spelling the file has.
    line = ClassifyLine(line.name + "=" + std::string(value), line.ending);
    return true;
  }
  // After the section's last non-blank line, so that blank lines keep
  // separating it from the next section.
  std::size_t at = range->begin;
  // For "[A]", "x=1", "", "[B]" the range is 1 to 3 and the new entry goes in at index 2, before
  // the blank line. In a section without entries it goes directly below the header.
  for (std::size_t i = range->begin; i < range->end; ++i) {
    if (!TrimBlanks(m_lines[i].text).empty()) at = i + 1;
  }
  // The line before may be the file's unterminated last one. Index 0 is possible when the leading
  // lines are all blank, and then there is no line before.
  if (at > 0 && m_lines[at - 1].ending.empty()) m_lines[at - 1].ending = m_newline;
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                 MakeLine(std::string(key) + "=" + std::string(value)));
  return true;
}

// Removes just the entry that Value would find; a later duplicate in the section then takes its
// place.
bool ProfileDocument::DeleteKey(std::string_view section, std::string_view key) {
  const auto range = FindSection(section);
  if (!range) return false;
  const auto entry = FindEntry(*range, key);
  if (!entry) return false;
  m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*entry));
  return true;
}

// Unlike DeleteKey, this removes each section of that name. The search restarts after every
// erasure because the indices have shifted, and it ends because each pass removes at least one
// line: FindSection skips an empty leading range.
bool ProfileDocument::DeleteSection(std::string_view section) {
  bool changed = false;
  while (const auto range = FindSection(section)) {
    const std::size_t first = range->header == std::string::npos ? range->begin : range->header;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(first),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    changed = true;
  }
  return changed;
}

}  // namespace tarnik::profile
