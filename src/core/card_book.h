#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// One worksheet row, column A first; an empty cell is the empty text.
struct CardDataRows {
  std::vector<std::string> _column;

  bool operator==(const CardDataRows&) const = default;
};

/// One worksheet as text, its first row at index 0.
struct CardDataTable {
  std::string TableName;
  int NumberOfRows = 0;
  int NumberOfColumns = 0;
  std::vector<CardDataRows> _cardDataRows;

  /// Empty outside the table.
  std::string_view GetValue(int row, int column) const;
  /// Grows the table to hold the cell.
  void SetValue(int row, int column, std::string value);

  bool operator==(const CardDataTable&) const = default;
};

/// The table asset: every worksheet of the card workbook. docs/card_book.md describes its text form.
struct CardBookData {
  /// Bounds of a table, so that a stray far-off cell cannot ask for gigabytes.
  static constexpr int kMaxRows = 20000;
  static constexpr int kMaxColumns = 256;

  std::vector<CardDataTable> _Tables;

  /// Throws `ContentError`, naming `file` and the line, for text that is damaged or cut short.
  static CardBookData Parse(std::string_view text, std::string_view file);
  /// One line a row, with the columns lined up.
  std::string Format() const;

  bool operator==(const CardBookData&) const = default;
};

}  // namespace tt
