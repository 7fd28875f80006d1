// PNG images inside icon resources, as Windows keeps icons of 256 pixels:
// 8-bit RGB or RGBA, not interlaced.
#include "resources/icon_store.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tarnik::posix_user {

namespace {

constexpr BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian(const BYTE* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters in place; false for an unknown filter.
bool Unfilter(std::vector<BYTE>& raw, std::size_t stride, std::size_t rows, std::size_t pixelBytes) {
  for (std::size_t y = 0; y < rows; ++y) {
    BYTE* row = &raw[y * (stride + 1)];
    const BYTE* above = y ? &raw[(y - 1) * (stride + 1) + 1] : nullptr;
    const BYTE filter = row[0];
    BYTE* line = row + 1;
    for (std::size_t x = 0; x < stride; ++x) {
      const int a = x >= pixelBytes ? line[x - pixelBytes] : 0;
      const int b = above ? above[x] : 0;
      const int c = above && x >= pixelBytes ? above[x - pixelBytes] : 0;
      int add;
      switch (filter) {
        case 0:
          add = 0;
          break;
        case 1:
          add = a;
          break;
        case 2:
          add = b;
          break;
        case 3:
          add = (a + b) / 2;
          break;
        case 4:
          add = Paeth(a, b, c);
          break;
        default:
          return false;
      }
      line[x] = static_cast<BYTE>(line[x] + add);
    }
  }
  return true;
}

}  // namespace

bool IsPngImage(const BYTE* data, std::size_t size) {
  return data && size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

bool DecodePngImage(const BYTE* data, std::size_t size, PosixIconImage* image) {
  if (!IsPngImage(data, size)) return false;
  std::uint32_t width = 0, height = 0;
  int colorType = -1;
  std::vector<BYTE> compressed;
  for (std::size_t at = sizeof kSignature; size - at >= 12;) {
    const std::uint32_t length = BigEndian(data + at);
    if (length > size - at - 12) return false;
    const BYTE* kind = data + at + 4;
    const BYTE* body = data + at + 8;
    if (std::memcmp(kind, "IHDR", 4) == 0) {
      if (length < 13) return false;
      width = BigEndian(body);
      height = BigEndian(body + 4);
      // 8 bits a sample, no interlace.
      if (body[8] != 8 || body[12] != 0 || (body[9] != 2 && body[9] != 6)) return false;
      colorType = body[9];
    } else if (std::memcmp(kind, "IDAT", 4) == 0) {
      compressed.insert(compressed.end(), body, body + length);
    } else if (std::memcmp(kind, "IEND", 4) == 0) {
      break;
    }
    at += 12 + length;
  }
  if (colorType < 0 || width == 0 || height == 0 || width > 1024 || height > 1024) return false;
  const std::size_t pixelBytes = colorType == 6 ? 4 : 3;
  const std::size_t stride = width * pixelBytes;
  std::vector<BYTE> raw(height * (stride + 1));
  uLongf rawSize = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawSize, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
      rawSize != raw.size() || !Unfilter(raw, stride, height, pixelBytes))
    return false;
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->rgba.resize(std::size_t{width} * height * 4);
  for (std::size_t y = 0; y < height; ++y)
    for (std::size_t x = 0; x < width; ++x) {
      const BYTE* in = &raw[y * (stride + 1) + 1 + x * pixelBytes];
      BYTE* out = &image->rgba[(y * width + x) * 4];
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      out[3] = pixelBytes == 4 ? in[3] : 255;
    }
  return true;
}

}  // namespace tarnik::posix_user
