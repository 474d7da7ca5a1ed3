#pragma once
// The safe replacement of a file, through links, and why it failed as a sentence for the user.
#include <optional>
#include <string>

namespace tavorin {

// Writes bytes to path without ever losing the old file: a temporary file in the same folder,
// flushed to disk, then renamed over the target. A symbolic link is followed to the file it
// finally names (which may not exist yet) and that file is replaced, so the link stays a link.
// On failure the target is untouched, the temporary removed, and the reason returned as a
// sentence for the user. A replaced file keeps its permission bits.
std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace tavorin
