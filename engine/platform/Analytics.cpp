#include "engine/platform/Analytics.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"

namespace zarq {
namespace {

std::string ErrnoText() {
  return std::error_code(errno, std::generic_category()).message();
}

// "" once `line` is at the end of `file`, else what went wrong.
std::string AppendLine(const std::filesystem::path& file, std::string_view line) {
  std::string error;
  if (!MakeDirectories(file.parent_path(), 0700, &error)) return error;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return ErrnoText();
  // The whole line in one write to an O_APPEND file, so lines never interleave or split.
  const ssize_t written = ::write(fd, line.data(), line.size());
  if (written < 0)
    error = ErrnoText();
  else if (static_cast<std::size_t>(written) != line.size())
    error = "short write";
  ::close(fd);
  return error;
}

}  // namespace

Analytics::Analytics(Log& log, const Time* time, std::filesystem::path recordFile)
    : log_(log), time_(time), recordFile_(std::move(recordFile)) {}

void Analytics::Initialize() {
  Record({{"event", "initialize"}});
}

void Analytics::SetCustomUserId(std::string id) {
  Record({{"event", "userId"}, {"id", std::move(id)}});
}

void Analytics::GameStarted(std::string levelNumberText) {
  Record({{"event", "gameStarted"}, {"level", std::move(levelNumberText)}});
}

void Analytics::GameFinished(bool completed, int score) {
  Record({{"event", "gameFinished"}, {"completed", completed}, {"score", score}});
}

nlohmann::json Analytics::ToJson() const {
  return nlohmann::json(events_);
}

void Analytics::Record(nlohmann::json event) {
  if (time_) event["time"] = time_->time();
  if (!recordFile_.empty() && !recordFailed_) Append(event);
  events_.push_back(std::move(event));
}

void Analytics::Append(const nlohmann::json& event) {
  const std::string error = AppendLine(recordFile_, event.dump() + "\n");
  if (error.empty()) return;
  // Once is enough: the events are still in memory and in the report.
  recordFailed_ = true;
  log_.Error(fmt::format("ANALYTICS: {}: cannot append an event ({}); later events are not written",
                         recordFile_.string(), error));
}

}  // namespace zarq
