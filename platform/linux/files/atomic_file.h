#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace kestrix::linux_platform {

// Writes `content` to `path` as a whole or not at all: a temporary file in
// the same folder (made readable by its owner only), every write checked,
// synced, then renamed over `path`. The new file gets `mode`; without one it
// keeps the old file's permissions, or a new file the usual ones. On failure
// returns the reason and leaves `path` as it was.
std::optional<std::string> replaceFileAtomically(const std::string& path,
                                                 const std::string& content,
                                                 std::optional<mode_t> mode = std::nullopt);

}  // namespace kestrix::linux_platform
