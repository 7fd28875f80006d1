// The text of a private profile (INI) file, as Windows reads and writes it:
// "[Section]" lines and "key=value" lines, names compared without regard to
// case, blanks around names and values ignored. Every line keeps its exact
// text and line ending unless it is changed, so that writing one entry
// leaves the rest of the file as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnik::profile {

class ProfileDocument {
public:
  static ProfileDocument Parse(std::string_view text);
  std::string Serialize() const;

  // The first section of that name decides, and the first entry in it.
  // The value is as stored, blanks trimmed, quotes not yet stripped.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;

  // Each returns whether the text changed.
  bool SetValue(std::string_view section, std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view section, std::string_view key);
  bool DeleteSection(std::string_view section);

private:
  enum class Kind { Other, Section, Entry };
  struct Line {
    std::string text;    // without the line ending
    std::string ending;  // "\n", "\r\n" or empty for a last line without one
    Kind kind = Kind::Other;
    std::string name;   // section or key name, trimmed
    std::string value;  // an entry's value, trimmed
  };
  // The lines [begin, end) after a section's header, up to the next header.
  // Lines before the first header form a section with an empty name.
  struct Range {
    std::size_t header;  // index of the header line, or npos for the leading lines
    std::size_t begin;
    std::size_t end;
  };

  static Line ClassifyLine(std::string text, std::string ending);
  std::vector<Range> Sections() const;
  std::optional<Range> FindSection(std::string_view name) const;
  std::optional<std::size_t> FindEntry(const Range& section, std::string_view key) const;
  void EndLastLine();
  Line MakeLine(std::string text) const;

  std::vector<Line> m_lines;
  bool m_byteOrderMark = false;
  std::string m_newline = "\n";
};

// Blanks as the profile functions trim them.
std::string_view TrimBlanks(std::string_view text);

}  // namespace tarnik::profile
