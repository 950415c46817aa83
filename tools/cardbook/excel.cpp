/*
 * Holds worksheets in memory and converts them to and from the card tables. From and ToCardBook
 * shift between the tables' indices, which start at 0, and the sheets', which start at 1. CellText
 * and ValueOf are the two directions for a single cell, and both rest on ShownNumber, so a text
 * turned into a number comes back unchanged.
 */
#include "cardbook/excel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tt {
namespace {

// Rounds by printing 15 digits and reading them back: 0.30000000000000004 becomes 0.3, and 1e21 is
// written out with all its zeros. If the rounded text is out of range, from_chars leaves the
// number as it was.
std::string ShownNumber(double number) {
  const std::string rounded = fmt::format("{:.15g}", number);
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), number);
  std::array<char, 400> text{};  // the longest double, written out
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr};
}

CellValue ValueOf(std::string_view text) {
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  // "12" becomes a number, while "007", "1.50" and "12abc" stay text because they would read back
  // differently. The finite test is needed because from_chars also accepts "inf" and "nan".
  if (std::isfinite(number) && ShownNumber(number) == text) return number;
  return std::string(text);
}

}  // namespace

std::string CellText(const CellValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return ShownNumber(*number);
  if (const auto* truth = std::get_if<bool>(&value)) return *truth ? "TRUE" : "FALSE";
  return {};
}

CellValue ExcelTable::GetValue(int row, int column) const {
  const auto cellsOfRow = cells.find(row);
  if (cellsOfRow == cells.end()) return {};
  const auto cell = cellsOfRow->second.find(column);
  return cell == cellsOfRow->second.end() ? CellValue() : cell->second;
}

void ExcelTable::SetValue(int row, int column, CellValue value) {
  // An empty value would be stored too, widening the used size and counting in comparisons, so
  // callers leave empty cells out.
  cells[row][column] = std::move(value);
  NumberOfRows = std::max(NumberOfRows, row);
  NumberOfColumns = std::max(NumberOfColumns, column);
}

std::string ExcelTable::ShowLog() const {
  std::string text;
  for (int row = 1; row <= NumberOfRows; ++row) {
    for (int column = 1; column <= NumberOfColumns; ++column) text += CellText(GetValue(row, column)) + ' ';
    text += '\n';
  }
  return text;
}

Excel Excel::From(const CardBookData& book) {
  Excel workbook;
  for (const CardDataTable& table : book._Tables) {
    ExcelTable& sheet = workbook.Tables.emplace_back();
    sheet.TableName = table.TableName;
    for (int row = 0; row < table.NumberOfRows; ++row) {
      for (int column = 0; column < table.NumberOfColumns; ++column) {
        const std::string_view text = table.GetValue(row, column);
        // Skipping empty texts also drops empty rows and columns at the table's end.
        if (!text.empty()) sheet.SetValue(row + 1, column + 1, ValueOf(text));
      }
    }
  }
  return workbook;
}

CardBookData Excel::ToCardBook() const {
  CardBookData book;
  for (const ExcelTable& sheet : Tables) {
    CardDataTable& table = book._Tables.emplace_back();
    table.TableName = sheet.TableName;
    for (int row = 0; row < sheet.NumberOfRows; ++row) {
      for (int column = 0; column < sheet.NumberOfColumns; ++column) {
        table.SetValue(row, column, CellText(sheet.GetValue(row + 1, column + 1)));
      }
    }
  }
  return book;
}

std::string Excel::ShowLog() const {
  std::string text;
  for (const ExcelTable& table : Tables) text += table.ShowLog();
  return text;
}

}  // namespace tt
