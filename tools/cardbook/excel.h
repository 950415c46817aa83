#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/card_book.h"

namespace tt {

/// What a cell holds: nothing, text, a number (dates are numbers too) or a truth value.
using CellValue = std::variant<std::monostate, std::string, double, bool>;

/// A number keeps the 15 digits that a spreadsheet shows, with a decimal point and no exponent.
std::string CellText(const CellValue& value);

/// One worksheet in memory. Rows and columns count from 1.
class ExcelTable {
 public:
  std::string TableName;
  /// The used size: up to the last row and the last column that hold a value.
  int NumberOfRows = 0;
  int NumberOfColumns = 0;

  CellValue GetValue(int row, int column) const;
  void SetValue(int row, int column, CellValue value);
  /// The table as one text: each value followed by a space, each row by a line break.
  std::string ShowLog() const;

  bool operator==(const ExcelTable&) const = default;

 private:
  std::map<int, std::map<int, CellValue>> cells;
};

/// A workbook in memory.
struct Excel {
  std::vector<ExcelTable> Tables;

  /// Cells that read back as the same text become numbers, so that a spreadsheet can calculate with them.
  static Excel From(const CardBookData& book);
  CardBookData ToCardBook() const;
  std::string ShowLog() const;

  bool operator==(const Excel&) const = default;
};

}  // namespace tt
