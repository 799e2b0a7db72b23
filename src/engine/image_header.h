// The pixel size of a PNG or JPEG picture read from its first bytes, without decoding it: a scene
// lays out its sprites from the sizes while the pictures are decoded on another thread.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

// The width and height the bytes of a PNG or JPEG file give; false when they are neither, or
// end before the size (a damaged or truncated header).
bool imageSizeOf(const uint8_t* bytes, size_t count, int* width, int* height);
// The same for a file, reading only as much of it as the size takes.
bool imageFileSize(const std::string& path, int* width, int* height);

}  // namespace eng
