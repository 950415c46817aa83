#pragma once

#include <filesystem>

#include "cardbook/excel.h"

namespace tt {

/// Reads and writes .xlsx files. A failure throws std::runtime_error, naming the file, and changes no file.
class ExcelHelper {
 public:
  /// A formula gives the value that was cached when the workbook was saved; one saved without it is refused.
  static Excel LoadExcel(const std::filesystem::path& path);
  static CardBookData LoadCardData(const std::filesystem::path& path) { return LoadExcel(path).ToCardBook(); }
  static void SaveExcel(const Excel& xls, const std::filesystem::path& path);
};

}  // namespace tt
