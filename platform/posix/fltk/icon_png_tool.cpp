// Writes the program's icon (resource 128) at one size as a PNG file, for
// the desktop's icon theme: tarnik-icon-png SIZE FILE. Sizes the resource
// lacks are made from its next larger image, as LoadImage makes them.
#include "png_writer.h"
#include "posix_frontend.h"
#include "windows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SIZE FILE\n", argv[0]);
    return 2;
  }
  const int size = std::atoi(argv[1]);
  const auto icon = static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(128), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  const PosixIconImage* image = icon ? PosixGetIconImage(icon, size) : nullptr;
  if (!image || image->width != size || image->height != size) {
    std::fprintf(stderr, "%s: icon 128 has no %d x %d image\n", argv[0], size, size);
    return 1;
  }
  const std::vector<std::uint8_t> png =
      tarnik::fltk_view::EncodePng(image->width, image->height, image->rgba);
  FILE* file = std::fopen(argv[2], "wb");
  if (!file || std::fwrite(png.data(), 1, png.size(), file) != png.size() || std::fclose(file) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
