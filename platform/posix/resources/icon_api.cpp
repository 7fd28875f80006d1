// LoadIconA and DrawIcon.
#include "resources/icon_store.h"
#include "window/window_paint.h"

#include "win32_base.h"
#include "win32_user.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

using namespace tarnik::posix_user;

namespace {

constexpr ULONG_PTR kFirstStockIcon = 32512;  // IDI_APPLICATION
constexpr ULONG_PTR kLastStockIcon = 32518;

// The key of a loaded icon: module and name, a string name upper-cased as
// resource names compare without case.
using IconKey = std::tuple<HINSTANCE, ULONG_PTR, std::string>;

IconKey KeyOf(HINSTANCE instance, LPCSTR name) {
  if (IS_INTRESOURCE(name)) return {instance, reinterpret_cast<ULONG_PTR>(name), std::string()};
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return {instance, 0, upper};
}

// A plain 32 x 32 and 16 x 16 image for the system's own icons.
HICON StockIcon() {
  std::vector<PosixIconImage> images;
  for (int size : {32, 16}) {
    PosixIconImage image;
    image.width = image.height = size;
    image.rgba.assign(static_cast<std::size_t>(size * size) * 4, 0);
    for (int y = 2; y < size - 2; ++y)
      for (int x = 2; x < size - 2; ++x) {
        std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * size + x) * 4];
        const bool border = x == 2 || y == 2 || x == size - 3 || y == size - 3;
        p[0] = p[1] = border ? 0 : 255;
        p[2] = 255;
        p[3] = 255;
      }
    images.push_back(std::move(image));
  }
  return AddIcon(std::move(images));
}

bool ResourceBytes(HINSTANCE instance, LPCSTR name, LPCSTR type, const BYTE** data, std::size_t* size) {
  const HRSRC resource = FindResourceA(instance, name, type);
  if (!resource) return false;
  const HGLOBAL loaded = LoadResource(instance, resource);
  *data = static_cast<const BYTE*>(LockResource(loaded));
  *size = SizeofResource(instance, resource);
  return *data != nullptr;
}

// Every image of the group that decodes, the one nearest to `wanted` pixels
// and the deepest colours first; in the directory's order when wanted is 0.
std::vector<PosixIconImage> LoadGroup(HINSTANCE instance, LPCSTR name, int wanted) {
  std::vector<PosixIconImage> images;
  const BYTE* data;
  std::size_t size;
  std::vector<IconDirectoryEntry> entries;
  if (!ResourceBytes(instance, name, RT_GROUP_ICON, &data, &size) ||
      !ParseIconDirectory(data, size, &entries))
    return images;
  auto better = [wanted](const IconDirectoryEntry& a, const IconDirectoryEntry& b) {
    const int da = std::abs(a.width - wanted), db = std::abs(b.width - wanted);
    return da != db ? da < db : a.bitCount > b.bitCount;
  };
  if (wanted > 0) std::stable_sort(entries.begin(), entries.end(), better);
  for (const IconDirectoryEntry& entry : entries) {
    const BYTE* bits;
    std::size_t bitsSize;
    PosixIconImage image;
    if (ResourceBytes(instance, MAKEINTRESOURCEA(entry.id), RT_ICON, &bits, &bitsSize) &&
        DecodeIconImage(bits, bitsSize, &image))
      images.push_back(std::move(image));
  }
  return images;
}

}  // namespace

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (!name) return nullptr;
  static std::mutex mutex;
  static std::map<IconKey, HICON> loaded;
  const ULONG_PTR ordinal = IS_INTRESOURCE(name) ? reinterpret_cast<ULONG_PTR>(name) : 0;
  const bool stock = !instance && ordinal >= kFirstStockIcon && ordinal <= kLastStockIcon;
  const IconKey key = stock ? IconKey{nullptr, kFirstStockIcon, std::string()} : KeyOf(instance, name);
  {
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = loaded.find(key);
    if (found != loaded.end()) return found->second;
  }
  HICON icon = nullptr;
  if (stock) {
    icon = StockIcon();
  } else if (instance) {
    std::vector<PosixIconImage> images = LoadGroup(instance, name, GetSystemMetrics(SM_CXICON));
    if (!images.empty()) icon = AddIcon(std::move(images));
  }
  if (!icon) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(mutex);
  return loaded.emplace(key, icon).first->second;
}

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
  if (type != IMAGE_ICON || !name || cx < 0 || cy < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (flags & LR_DEFAULTSIZE) {
    if (cx == 0) cx = GetSystemMetrics(SM_CXICON);
    if (cy == 0) cy = GetSystemMetrics(SM_CYICON);
  }
  static std::mutex mutex;
  static std::map<std::tuple<IconKey, int, int>, HICON> shared;
  const auto key = std::make_tuple(KeyOf(instance, name), cx, cy);
  if (flags & LR_SHARED) {
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = shared.find(key);
    if (found != shared.end()) return found->second;
  }
  std::vector<PosixIconImage> images =
      instance ? LoadGroup(instance, name, cx) : std::vector<PosixIconImage>{};
  if (images.empty()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  PosixIconImage& nearest = images.front();
  const int width = cx ? cx : nearest.width;
  const int height = cy ? cy : nearest.height;
  std::vector<PosixIconImage> one;
  one.push_back(nearest.width == width && nearest.height == height ? std::move(nearest)
                                                                   : ScaleIconImage(nearest, width, height));
  const HICON icon = AddIcon(std::move(one));
  if (flags & LR_SHARED) {
    std::lock_guard<std::mutex> lock(mutex);
    return shared.emplace(key, icon).first->second;
  }
  return icon;
}

BOOL DestroyIcon(HICON icon) {
  if (RemoveIcon(icon)) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL DrawIcon(HDC dc, int, int, HICON icon) { return IsDeviceContext(dc) && IsIcon(icon) ? TRUE : FALSE; }
