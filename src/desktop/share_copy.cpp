/*
 * Copies a picture from the data folder into another folder under a numbered name, without
 * overwriting what is there. keepSharedCopy checks the source, then tries the names of copyName
 * from 1 upwards. copyToNewFile either creates the file or reports the name as taken, which moves
 * the search on.
 */
#include "desktop/share_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr int kMostCopiesADay = 100000;

// Whether `path` lies inside `folder`, both taken with links and ".." resolved.
bool isInside(const std::string& path, const std::string& folder) {
  std::error_code ec;
  const fs::path real = fs::canonical(path, ec);
  if (ec) return false;
  const fs::path base = fs::canonical(folder, ec);
  if (ec) return false;
  auto r = real.begin();
  // Compared part by part, not as text, so /data/ab is not inside /data/a.
  for (auto b = base.begin(); b != base.end(); ++b, ++r)
    if (r == real.end() || *r != *b) return false;
  return r != real.end();
}

// A system error as a player reads it: "no space left on device".
std::string errorText(int error) {
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Copies the bytes of `from` into the new file `to`, which must not exist yet; false if it does.
bool copyToNewFile(const std::string& from, const std::string& to, int* error) {
  // O_EXCL makes the check and the creation one step, so two copies cannot both take a name.
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (out < 0) {
    *error = errno;
    return false;
  }
  std::ifstream in(from, std::ios::binary);
  char buffer[1 << 15];
  bool ok = bool(in);
  while (ok && in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize n = in.gcount();
    // A write may take fewer bytes than asked; the next one resumes after them.
    for (std::streamsize done = 0; ok && done < n;) {
      const ssize_t w = ::write(out, buffer + done, size_t(n - done));
      ok = w > 0;
      done += w > 0 ? w : 0;
    }
  }
  // The end of the file sets eof and fail but not bad, so only a real read error counts here.
  ok = ok && !in.bad() && ::fsync(out) == 0;
  *error = ok ? 0 : (errno ? errno : EIO);
  ::close(out);
  // A partial copy would otherwise keep the name taken.
  if (!ok) ::unlink(to.c_str());
  return ok;
}

}  // namespace

// "cake_7.png" with date "0501" and n 2 gives "cake-0501-2.png"; a stem without "_" is kept whole.
std::string copyName(const std::string& picture, const std::string& date, int n) {
  const fs::path source(picture);
  const std::string stem = source.stem().string();
  return stem.substr(0, stem.find('_')) + "-" + date + "-" + std::to_string(n) + source.extension().string();
}

SharedCopy keepSharedCopy(const std::string& picture, const std::string& dataDir, const std::string& folder,
                          const std::string& date) {
  std::error_code ec;
  if (!isInside(picture, dataDir) || !fs::is_regular_file(picture, ec))
    return {"", "it is not a picture in the game's data folder"};
  for (int n = 1; n <= kMostCopiesADay; ++n) {
    const std::string target = (fs::path(folder) / copyName(picture, date, n)).string();
    int error = 0;
    if (copyToNewFile(picture, target, &error)) return {target, ""};
    // Only a taken name is worth another number; other errors end the search.
    if (error != EEXIST) return {"", errorText(error)};
  }
  return {"", "every name for today's pictures is taken"};
}

}  // namespace desktop
