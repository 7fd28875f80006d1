#include "gps/nmea_fields.h"

#include "locator/leading_number.h"

#include <charconv>
#include <climits>
#include <system_error>

namespace tarnik::nmea {
namespace {

int CodeValue(char c) { return static_cast<unsigned char>(c) - '0'; }

}  // namespace

SentenceFields::SentenceFields(std::string_view text) {
  text = text.substr(0, kMaxText);
  const std::size_t star = text.rfind('*');
  if (star != std::string_view::npos) text = text.substr(0, star);
  // Skip the "$" and the two-letter talker: field 0 is the address.
  text.remove_prefix(text.size() >= 3 ? 3 : text.size());
  m_strFields = text;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ',') m_nEnds[m_nCount++] = static_cast<std::uint8_t>(i);
  m_nEnds[m_nCount++] = static_cast<std::uint8_t>(text.size());
}

double ReadDecimal(std::string_view text) {
  const LeadingNumber number = FindLeadingNumber(text);
  // Only digits or a point with digits may follow: no "inf", no "nan", no second sign.
  const std::string_view rest = number.rest;
  const bool pointFirst = rest.size() > 1 && rest[0] == '.' && IsDecimalDigit(rest[1]);
  if (number.digits.empty() && !pointFirst) return 0.0;
  // from_chars is locale-free and correctly rounded, so the user's decimal
  // separator never matters.
  double value = 0.0;
  const char* const end = rest.data() + rest.size();
  const auto result = std::from_chars(number.digits.data(), end, value, std::chars_format::general);
  if (result.ec != std::errc()) return 0.0;
  return number.negative ? -value : value;
}

int ReadInteger(std::string_view text) {
  const LeadingNumber number = FindLeadingNumber(text);
  // Saturates: once past the int range, further digits change nothing.
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  for (const char digit : number.digits) {
    value = value * 10 + CodeValue(digit);
    if (value > kLimit) break;
  }
  if (number.negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

namespace {

// Degrees in `digits` characters, then minutes below 60: anything else is
// no coordinate, so that a damaged field never becomes a position.
std::optional<double> ReadCoordinate(std::string_view field, std::size_t digits) {
  if (field.size() < digits + 1) return std::nullopt;
  int degrees = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    if (!IsDecimalDigit(field[i])) return std::nullopt;
    degrees = 10 * degrees + CodeValue(field[i]);
  }
  const double minutes = ReadDecimal(field.substr(digits));
  if (!(minutes >= 0.0 && minutes < 60.0)) return std::nullopt;
  return (minutes + 60.0 * degrees) * 60.0;
}

}  // namespace

std::optional<double> ReadLatitude(std::string_view field) { return ReadCoordinate(field, 2); }

std::optional<double> ReadLongitude(std::string_view field) { return ReadCoordinate(field, 3); }

double ApplyHemisphere(double value, std::optional<std::string_view> hemisphere, char positive) {
  if (!hemisphere) return value;
  if (hemisphere->empty() || (*hemisphere)[0] != positive) return -value;
  return value;
}

}  // namespace tarnik::nmea
