#include "resources/icon_store.h"

#include "user/user_handles.h"

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <mutex>

namespace tarnik::posix_user {

namespace {

struct Icon {
  std::vector<PosixIconImage> images;
};

HandleTable<Icon>& Icons() {
  static HandleTable<Icon> table;
  return table;
}

WORD Word(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

DWORD Dword(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
         (static_cast<DWORD>(p[3]) << 24);
}

std::size_t RowBytes(std::size_t width, std::size_t bitCount) { return ((width * bitCount + 31) / 32) * 4; }

}  // namespace

bool ParseIconDirectory(const BYTE* data, std::size_t size, std::vector<IconDirectoryEntry>* entries) {
  constexpr std::size_t kHeader = 6;
  constexpr std::size_t kEntry = 14;
  if (!data || size < kHeader || Word(data) != 0 || Word(data + 2) != 1) return false;
  const std::size_t count = Word(data + 4);
  if (size - kHeader < count * kEntry) return false;
  entries->clear();
  for (std::size_t i = 0; i < count; ++i) {
    const BYTE* e = data + kHeader + i * kEntry;
    // A width or height of 0 stands for 256.
    entries->push_back({e[0] ? e[0] : 256, e[1] ? e[1] : 256, Word(e + 6), Word(e + 12)});
  }
  return true;
}

bool DecodeIconImage(const BYTE* data, std::size_t size, PosixIconImage* image) {
  if (IsPngImage(data, size)) return DecodePngImage(data, size, image);
  if (!data || size < 40) return false;
  const DWORD headerSize = Dword(data);
  const long width = static_cast<std::int32_t>(Dword(data + 4));
  const long doubledHeight = static_cast<std::int32_t>(Dword(data + 8));
  const WORD bitCount = Word(data + 14);
  const DWORD compression = Dword(data + 16);
  DWORD colorsUsed = Dword(data + 32);
  if (headerSize < 40 || headerSize > size || width <= 0 || width > 1024 || doubledHeight <= 0 ||
      doubledHeight > 2048 || compression != 0)
    return false;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) return false;
  const std::size_t w = static_cast<std::size_t>(width);
  const std::size_t h = static_cast<std::size_t>(doubledHeight / 2);
  if (h == 0) return false;
  if (bitCount <= 8 && (colorsUsed == 0 || colorsUsed > (1u << bitCount))) colorsUsed = 1u << bitCount;
  if (bitCount > 8) colorsUsed = 0;
  const std::size_t paletteAt = headerSize;
  const std::size_t pixelsAt = paletteAt + colorsUsed * 4;
  const std::size_t xorRow = RowBytes(w, bitCount);
  const std::size_t andRow = RowBytes(w, 1);
  const std::size_t maskAt = pixelsAt + xorRow * h;
  if (pixelsAt > size || maskAt > size || size - maskAt < andRow * h) return false;

  image->width = static_cast<int>(w);
  image->height = static_cast<int>(h);
  image->rgba.assign(w * h * 4, 0);
  bool anyAlpha = false;
  for (std::size_t row = 0; row < h; ++row) {
    // DIB rows run bottom-up.
    const BYTE* src = data + pixelsAt + (h - 1 - row) * xorRow;
    const BYTE* mask = data + maskAt + (h - 1 - row) * andRow;
    for (std::size_t x = 0; x < w; ++x) {
      BYTE r, g, b, a = 255;
      if (bitCount <= 8) {
        const std::size_t bit = x * bitCount;
        const unsigned index = (src[bit / 8] >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
        const BYTE* color = data + paletteAt + 4 * index;
        b = color[0];
        g = color[1];
        r = color[2];
      } else {
        const BYTE* pixel = src + x * (bitCount / 8);
        b = pixel[0];
        g = pixel[1];
        r = pixel[2];
        if (bitCount == 32) {
          a = pixel[3];
          anyAlpha = anyAlpha || a != 0;
        }
      }
      const bool transparent = (mask[x / 8] >> (7 - x % 8)) & 1;
      BYTE* out = &image->rgba[(row * w + x) * 4];
      out[0] = r;
      out[1] = g;
      out[2] = b;
      out[3] = bitCount == 32 ? a : (transparent ? 0 : 255);
    }
  }
  if (bitCount == 32 && !anyAlpha) {
    // An old-style 32-bit icon without alpha: the mask decides.
    for (std::size_t row = 0; row < h; ++row) {
      const BYTE* mask = data + maskAt + (h - 1 - row) * andRow;
      for (std::size_t x = 0; x < w; ++x)
        image->rgba[(row * w + x) * 4 + 3] = ((mask[x / 8] >> (7 - x % 8)) & 1) ? 0 : 255;
    }
  }
  return true;
}

HICON AddIcon(std::vector<PosixIconImage> images) {
  auto icon = std::make_shared<Icon>();
  icon->images = std::move(images);
  return HandleFrom<HICON>(Icons().Add(icon));
}

bool IsIcon(HICON icon) { return Icons().Find(HandleValue(icon)) != nullptr; }

bool RemoveIcon(HICON icon) {
  static std::mutex mutex;
  static std::vector<std::shared_ptr<Icon>> retired;
  auto found = Icons().Find(HandleValue(icon));
  if (!found) return false;
  Icons().Remove(HandleValue(icon));
  std::lock_guard<std::mutex> lock(mutex);
  retired.push_back(std::move(found));
  return true;
}

PosixIconImage ScaleIconImage(const PosixIconImage& image, int width, int height) {
  PosixIconImage scaled;
  scaled.width = width;
  scaled.height = height;
  scaled.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The source pixels [x0, x1) x [y0, y1) that this pixel covers, at least one.
      const int x0 = x * image.width / width, y0 = y * image.height / height;
      const int x1 = std::max(x0 + 1, (x + 1) * image.width / width);
      const int y1 = std::max(y0 + 1, (y + 1) * image.height / height);
      // Colours weighted by alpha, so that transparent pixels do not darken the edge.
      unsigned long sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(sy) * image.width + sx) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += static_cast<unsigned long>(p[c]) * p[3];
          sum[3] += p[3];
        }
      const unsigned long count = static_cast<unsigned long>((x1 - x0) * (y1 - y0));
      std::uint8_t* out = &scaled.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sum[3] ? sum[c] / sum[3] : 0);
      out[3] = static_cast<std::uint8_t>(sum[3] / count);
    }
  return scaled;
}

const PosixIconImage* BestImage(HICON icon, int size) {
  const auto found = Icons().Find(HandleValue(icon));
  if (!found || found->images.empty()) return nullptr;
  const PosixIconImage* best = &found->images.front();
  for (const PosixIconImage& image : found->images)
    if (std::abs(image.width - size) < std::abs(best->width - size)) best = &image;
  return best;
}

bool IconSize(HICON icon, SIZE* size) {
  const PosixIconImage* image = BestImage(icon, 32);
  if (!image) return false;
  *size = {image->width, image->height};
  return true;
}

}  // namespace tarnik::posix_user

const PosixIconImage* PosixGetIconImage(HICON icon, int size) {
  return tarnik::posix_user::BestImage(icon, size);
}
