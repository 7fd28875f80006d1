/*
 * Finds the module's version resource, checks its signature and prints the file version's two
 * 32-bit words as four numbers.
 */
#include "app/program_version.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
constexpr int kVersionInfoId = 1;  // VS_VERSION_INFO

// Joins the bytes lowest first, whatever the alignment of the data.
std::uint32_t Dword(const BYTE* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

}  // namespace

std::string ProgramVersion(HMODULE module) {
  const HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(kVersionInfoId), RT_VERSION);
  if (!found) return {};
  const auto* data = static_cast<const BYTE*>(::LockResource(::LoadResource(module, found)));
  const DWORD size = ::SizeofResource(module, found);
  // The root block: length, value length, type, L"VS_VERSION_INFO", padding
  // to 32 bits, then VS_FIXEDFILEINFO, which opens with its signature.
  constexpr std::size_t kFixedAt = 40;
  // The header's 6 bytes and the 32 of the name with its null make 38, padded to 40. The last word
  // read ends at 40 + 16 = 56, so the size is tested before the signature is read.
  if (!data || size < kFixedAt + 16 || Dword(data + kFixedAt) != kFixedInfoSignature) return {};
  const std::uint32_t high = Dword(data + kFixedAt + 8);
  const std::uint32_t low = Dword(data + kFixedAt + 12);
  return std::to_string(high >> 16) + '.' + std::to_string(high & 0xFFFF) + '.' + std::to_string(low >> 16) +
         '.' + std::to_string(low & 0xFFFF);
}
