#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tt {

/// Throws `std::system_error`, naming the file, when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Writes a temporary file, flushes it and renames it, so that a kill at any moment leaves the old content or the new.
/// Throws `std::system_error`, naming the file, and leaves the old content when that fails.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// A new, empty folder that is removed with all it holds. Tools and tests keep their saves in one.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  [[nodiscard]] const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace tt
