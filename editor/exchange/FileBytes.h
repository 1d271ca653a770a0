// Reading a whole outside file, bounded, so that a huge or special file can
// neither exhaust memory nor block the editor.
#pragma once

#include <cstddef>
#include <string>

namespace tavrenol {

// Reads the regular file at path into out. False when it is missing, not a
// regular file, larger than maxBytes or unreadable.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& out);

}  // namespace tavrenol
