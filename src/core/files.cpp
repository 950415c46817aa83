/*
 * Reads files whole, replaces them by way of a temporary file beside the target, and owns scratch
 * folders. Failed calls are turned into exceptions from `errno`, except during clean-up.
 */
#include "core/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace tt {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void Fail(int error, const std::string& action, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), "cannot " + action + " " + path.string());
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) Fail(errno, "open", path);
  std::string content;
  std::array<char, 16384> block{};
  // A count of 0 means either the end or an error, hence the check after the loop.
  while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
    content.append(block.data(), count);
  if (std::ferror(file.get())) Fail(errno, "read", path);
  return content;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
  const std::string temporary = path.string() + ".tmp";
  File file(std::fopen(temporary.c_str(), "wb"));
  if (!file) Fail(errno, "write", path);
  // Writing an empty block returns 0, which would look like a failure.
  const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
  // The data must reach the disk before the rename makes it current. `release` keeps the deleter
  // from closing the file twice.
  const bool replaced = written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                        std::fclose(file.release()) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (replaced) return;
  // Saved first, since `remove` may change `errno`.
  const int error = errno;
  std::remove(temporary.c_str());
  Fail(error, "write", path);
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "trowel-XXXXXX") {
  // `mkdtemp` replaces the X characters in `_path` itself.
  if (mkdtemp(_path.data()) == nullptr) Fail(errno, "make", _path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace tt
