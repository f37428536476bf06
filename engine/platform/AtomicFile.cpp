#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <random>
#include <system_error>

namespace zarq {
namespace {

std::string ErrnoText() {
  return std::error_code(errno, std::generic_category()).message();
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool SyncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int syncErrno = errno;
  ::close(fd);
  errno = syncErrno;  // the caller reports why the sync failed
  return synced;
}

constexpr std::string_view kTemporaryTag = ".tmp-";

std::filesystem::path TemporaryName(const std::filesystem::path& path) {
  std::random_device random;
  const std::uint64_t bits = (std::uint64_t{random()} << 32) | random();
  std::filesystem::path temp = path;
  temp += fmt::format("{}{}-{:016x}", kTemporaryTag, ::getpid(), bits);
  return temp;
}

// Whether the process that made a temporary file named "<file>.tmp-<pid>-..." is gone, or is
// this one, which is not writing it now: either way nobody will finish that save.
bool Abandoned(std::string_view suffix) {
  pid_t pid = 0;
  const auto [end, failure] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), pid);
  if (failure != std::errc() || pid <= 0) return true;
  if (pid == ::getpid()) return true;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

int RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
  const std::string prefix = path.filename().string() + std::string(kTemporaryTag);
  std::error_code error;
  std::filesystem::directory_iterator entries(dir, error);
  int removed = 0;
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    if (name.rfind(prefix, 0) != 0 || !Abandoned(std::string_view(name).substr(prefix.size())))
      continue;
    if (::unlink(entries->path().c_str()) == 0) ++removed;
  }
  return removed;
}

bool MakeDirectories(const std::filesystem::path& dir, mode_t mode, std::string* error) {
  if (dir.empty()) return true;
  // Walk down from the root so every directory we create gets `mode`, not the umask's choice.
  std::filesystem::path partial;
  for (const std::filesystem::path& part : dir) {
    partial /= part;
    if (::mkdir(partial.c_str(), mode) == 0) {
      ::chmod(partial.c_str(), mode);
      continue;
    }
    if (errno != EEXIST)
      return Fail(error, fmt::format("cannot create {}: {}", partial.string(), ErrnoText()));
  }
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return Fail(error, fmt::format("{} is not a directory", dir.string()));
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, mode_t mode,
                         std::string* error) {
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";

  // A random part in the name: the process id alone repeats (a container's first process is
  // always 1), and a leftover of a crash must never block the write.
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryName(path);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Fail(error, fmt::format("cannot create {}: {}", temp.string(), ErrnoText()));

  auto abandon = [&](std::string_view step) {
    std::string text = fmt::format("cannot {} {}: {}", step, temp.string(), ErrnoText());
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return Fail(error, std::move(text));
  };
  // The umask may have taken bits away from `mode`; a private file must not gain any either.
  if (::fchmod(fd, mode) != 0) return abandon("set the permissions of");
  if (!WriteAll(fd, contents)) return abandon("write");
  if (::fsync(fd) != 0) return abandon("sync");
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon("close");
  if (::rename(temp.c_str(), path.c_str()) != 0)
    return abandon(fmt::format("replace {} with", path.string()));
  if (!SyncDirectory(dir))
    return Fail(error, fmt::format("cannot sync the directory {}: {}", dir.string(), ErrnoText()));
  return true;
}

}  // namespace zarq
