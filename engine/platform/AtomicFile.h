#pragma once
// Writing a file so that a crash or a full disk never leaves half of it: readers see the old
// file whole or the new one whole.
#include <sys/types.h>
#include <filesystem>
#include <string>
#include <string_view>

namespace zarq {

// Creates `dir` and its missing parents with `mode`; directories that exist keep theirs.
bool MakeDirectories(const std::filesystem::path& dir, mode_t mode, std::string* error);

// Replaces `path` by a file holding `contents`, with permissions `mode`: a temporary file in
// the same directory is written and synced, renamed over `path`, and the directory synced.
// On failure the temporary file is removed, `*error` says what went wrong and `path` is left
// as it was (unless only the final directory sync failed).
// Removes the temporary files that writes of `path` cut short by a crash left behind: those of
// processes that are gone, and of this one. The count removed.
int RemoveStaleTemporaries(const std::filesystem::path& path);

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, mode_t mode,
                         std::string* error);

}  // namespace zarq
