// A minimal PNG encoder: 8-bit RGBA, stored (uncompressed) deflate blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnik::fltk_view {

// The PNG file of an image of width x height pixels, rgba top row first.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace tarnik::fltk_view
