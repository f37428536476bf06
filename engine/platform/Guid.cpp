#include "engine/platform/Guid.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/random.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace zarq {
namespace {

using Bytes = std::array<unsigned char, 16>;

bool ReadUrandom(Bytes& bytes) {
  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return filled == bytes.size();
}

void FillStrong(Bytes& bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;  // an old kernel or a sandbox without the call
    filled += static_cast<std::size_t>(got);
  }
  if (filled == bytes.size() || ReadUrandom(bytes)) return;
  // A guessable id would be worse than none.
  std::fprintf(stderr, "zarq: no strong randomness (getrandom and /dev/urandom both failed)\n");
  std::abort();
}

void FillSeeded(Bytes& bytes, Random& random) {
  // Byte by byte rather than memcpy, so the GUIDs do not depend on the machine's byte order.
  for (std::size_t half = 0; half < 2; ++half) {
    const std::uint64_t bits = random.NextBits();
    for (std::size_t i = 0; i < 8; ++i)
      bytes[half * 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
  }
}

std::string Format(Bytes bytes) {
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4: random
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the standard variant
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", bytes[i]);
  }
  return text;
}

}  // namespace

std::string GuidSource::NewGuid() {
  Bytes bytes{};
  if (seeded_)
    FillSeeded(bytes, *seeded_);
  else
    FillStrong(bytes);
  return Format(bytes);
}

}  // namespace zarq
