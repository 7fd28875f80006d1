#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnik::nmea {

// The fields of one received line, split in place without allocating: the
// fields are views into the line, which must outlive them.
// Field 0 is the address behind the talker ("GGA"); field k is the text after
// the k-th comma. The checksum behind the last '*' is dropped unverified.
class SentenceFields {
public:
  // Longer lines are read only this far (the interpreter takes 199 characters).
  static constexpr std::size_t kMaxText = 255;

  // `text` is the line from its "$" and talker on, already checked for length.
  explicit SentenceFields(std::string_view text);

  std::size_t Count() const { return m_nCount; }
  // Absent when the sentence has fewer fields; an empty field is given.
  std::optional<std::string_view> Field(std::size_t index) const {
    if (index >= m_nCount) return std::nullopt;
    const std::size_t start = index == 0 ? 0 : m_nEnds[index - 1] + 1u;
    return m_strFields.substr(start, m_nEnds[index] - start);
  }

private:
  std::string_view m_strFields;  // behind the talker, up to the checksum
  std::size_t m_nCount = 0;
  // Where each field ends in m_strFields; only the first m_nCount are set.
  std::array<std::uint8_t, kMaxText + 1> m_nEnds;
};

// The longest beginning of `text` that forms a decimal number (blanks,
// sign, digits, '.', exponent), always with '.' as the separator; 0 when
// no number begins there.
double ReadDecimal(std::string_view text);
// The same for an integer: blanks, sign, digits; beyond the int range it
// saturates.
int ReadInteger(std::string_view text);

// "ddmm.mmmm" and "dddmm.mmmm" in arc-seconds, unsigned. A field too short
// to hold its degree digits and one character of minutes yields nothing, so
// that an empty field (a receiver without a fix) never becomes a position;
// so do degrees that are not digits and minutes that are not below 60.
std::optional<double> ReadLatitude(std::string_view field);
std::optional<double> ReadLongitude(std::string_view field);

// Applies the hemisphere field: anything but a leading 'N' (or 'E') negates,
// an empty field too. An absent field leaves the value as it is.
double ApplyHemisphere(double value, std::optional<std::string_view> hemisphere, char positive);

}  // namespace tarnik::nmea
