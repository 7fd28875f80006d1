// Icons: images decoded from RT_GROUP_ICON / RT_ICON resources, kept for the
// life of the process behind shared handles.
#pragma once

#include "posix_frontend.h"
#include "win32_types.h"

#include <cstddef>
#include <vector>

namespace tarnik::posix_user {

// Decodes one RT_ICON resource (a DIB with its AND mask, 1, 4, 8, 24 or 32
// bits per pixel); false for anything else or anything truncated.
bool DecodeIconImage(const BYTE* data, std::size_t size, PosixIconImage* image);
bool IsPngImage(const BYTE* data, std::size_t size);
bool DecodePngImage(const BYTE* data, std::size_t size, PosixIconImage* image);
// The image scaled to width x height: averaged over the source pixels each
// target pixel covers when smaller, the nearest source pixel when larger.
PosixIconImage ScaleIconImage(const PosixIconImage& image, int width, int height);

// The entries of an RT_GROUP_ICON directory: size and depth of each image
// and its RT_ICON id.
struct IconDirectoryEntry {
  int width;
  int height;
  int bitCount;
  WORD id;
};
bool ParseIconDirectory(const BYTE* data, std::size_t size, std::vector<IconDirectoryEntry>* entries);

HICON AddIcon(std::vector<PosixIconImage> images);
// The image whose width is closest to size.
const PosixIconImage* BestImage(HICON icon, int size);
bool IconSize(HICON icon, SIZE* size);
bool IsIcon(HICON icon);
// Ends the handle; its images stay, since views may still show them.
bool RemoveIcon(HICON icon);

}  // namespace tarnik::posix_user
