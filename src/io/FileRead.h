#pragma once
// The bounded read of a file chosen to be opened.
#include <cstddef>
#include <optional>
#include <string>

namespace tavorin {

// Reads the beginning of a regular file into `out`: the whole file up to kReadLimit bytes
// (a saved game is a few hundred), and of a bigger one its first kReadLimit bytes up to the
// last end of a value in them, so that no value is cut in two. Never waits on a pipe or a
// device. The reason on failure.
inline constexpr size_t kReadLimit = 64 * 1024;
std::optional<std::string> readFileStart(const std::string& path, std::string& out);

}  // namespace tavorin
