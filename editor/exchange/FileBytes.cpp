#include "exchange/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tavrenol {

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& out) {
  out.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > maxBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.resize(static_cast<std::size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(size));
  // A file that shrank meanwhile is read as far as it goes.
  out.resize(static_cast<std::size_t>(in.gcount()));
  return !in.bad();
}

}  // namespace tavrenol
