// PNG files of our own making: an RGBA8 image, zlib-compressed, one adaptive filter per row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bitmap.hpp"

namespace engine {

/// The bytes of a PNG file (8-bit RGBA, no interlace) holding `image`.
std::vector<uint8_t> EncodePng(const Bitmap& image);
/// Writes `image` to `path` as a PNG; false with `error` when the file cannot be written.
bool WritePng(const Bitmap& image, const std::string& path, std::string& error);

}  // namespace engine
