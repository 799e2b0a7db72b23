#include "engine/image_header.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace eng {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

bool plausible(uint32_t w, uint32_t h) { return w > 0 && h > 0 && w <= 1u << 24 && h <= 1u << 24; }

// The signature, then the first chunk: its length, "IHDR", the width and the height.
bool pngSize(const uint8_t* b, size_t n, int* w, int* h) {
  if (n < 24 || std::memcmp(b, kPngSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
  const uint32_t width = bigEndian(b + 16, 4), height = bigEndian(b + 20, 4);
  if (!plausible(width, height)) return false;
  *w = int(width);
  *h = int(height);
  return true;
}

// A start-of-frame marker (any coding but the lossless arithmetic extensions' table markers).
bool isFrameStart(uint8_t marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// The segments after the start-of-image marker, up to the first frame header: its precision
// byte, then the height and the width.
bool jpegSize(const uint8_t* b, size_t n, int* w, int* h) {
  if (n < 4 || b[0] != 0xff || b[1] != 0xd8) return false;
  size_t i = 2;
  while (i + 4 <= n) {
    if (b[i] != 0xff) return false;
    const uint8_t marker = b[i + 1];
    if (marker == 0xff) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a length
      i += 2;
      continue;
    }
    if (marker == 0xd9 || marker == 0xda) return false;  // the image ends or starts before a frame header
    const size_t length = bigEndian(b + i + 2, 2);
    if (length < 2) return false;
    if (isFrameStart(marker)) {
      if (i + 9 > n || length < 7) return false;
      const uint32_t height = bigEndian(b + i + 5, 2), width = bigEndian(b + i + 7, 2);
      if (!plausible(width, height)) return false;
      *w = int(width);
      *h = int(height);
      return true;
    }
    i += 2 + length;
  }
  return false;
}

}  // namespace

bool imageSizeOf(const uint8_t* bytes, size_t count, int* width, int* height) {
  return bytes && (pngSize(bytes, count, width, height) || jpegSize(bytes, count, width, height));
}

bool imageFileSize(const std::string& path, int* width, int* height) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  // A PNG tells its size in its first 24 bytes; a JPEG after its leading segments (an embedded
  // thumbnail or colour profile can take tens of kilobytes), read on until the frame header.
  std::vector<uint8_t> bytes;
  bool found = false;
  for (size_t want = 4096; !found && want <= (size_t(1) << 22); want *= 4) {
    const size_t have = bytes.size();
    bytes.resize(want);
    const size_t got = std::fread(bytes.data() + have, 1, want - have, f);
    bytes.resize(have + got);
    found = imageSizeOf(bytes.data(), bytes.size(), width, height);
    if (got < want - have) break;  // the whole file is read
  }
  std::fclose(f);
  return found;
}

}  // namespace eng
