/*
 * Converts the card tables between a line-based text form and grids of cells in memory. Reading
 * goes line by line: a bracketed name opens a table, and the rows after it fill that table until
 * the closing line. Writing pads the cells into columns. Both directions share one set of escapes,
 * which carries separators, line breaks and edge spaces through the trimming done on reading.
 */
#include "core/card_book.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/number_text.h"
#include "engine/content.h"

namespace tt {
namespace {

constexpr std::string_view kHeading =
    "# The card tables: see docs/card_book.md. A line is a row's index, then its cells.\n"
    "# After editing this file, run: cardbook export CardBook.txt CardBook.xlsx\n";
/// Closes the last table, so that a file cut short is noticed.
constexpr std::string_view kEnd = "end";
/// A longer cell does not widen its column.
constexpr size_t kWidestAligned = 32;

// Paired by position with kEscapeLetters: the newline at index 2 is written as a backslash and
// 'n'. A new character needs its entry at the same place in both.
constexpr std::string_view kEscaped = "\\|\n\r\t ";
constexpr std::string_view kEscapeLetters = "\\|nrts";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Escape(std::string_view cell) {
  std::string text;
  for (size_t i = 0; i < cell.size(); ++i) {
    const size_t escape = kEscaped.find(cell[i]);
    // A space is escaped just at the ends of a cell, where Trim would remove it.
    const bool innerSpace = cell[i] == ' ' && i > 0 && i + 1 < cell.size();
    if (escape == std::string_view::npos || innerSpace) {
      text += cell[i];
    } else {
      text += {'\\', kEscapeLetters[escape]};
    }
  }
  return text;
}

std::string Unescape(std::string_view text) {
  std::string cell;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      cell += text[i];
      continue;
    }
    const size_t escape = ++i < text.size() ? kEscapeLetters.find(text[i]) : std::string_view::npos;
    if (escape == std::string_view::npos) throw std::invalid_argument("unknown escape");
    cell += kEscaped[escape];
  }
  return cell;
}

std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') {
      // Steps over the escaped character, so that an escaped '|' does not end the cell.
      ++i;
    } else if (line[i] == '|') {
      // Trimming comes before unescaping: the padding goes, while spaces written as escapes stay.
      cells.push_back(Unescape(Trim(line.substr(start, i - start))));
      start = i + 1;
    }
  }
  if (start != line.size()) throw std::invalid_argument("a row must end with '|'");
  return cells;
}

// The first cell is the row's index and the rest are columns from 0, so "7 | Gun | | 3 |" sets (7,
// 0) and (7, 2). Skipped indexes become empty rows.
void ParseRow(std::string_view line, CardDataTable& table) {
  std::vector<std::string> cells = SplitCells(line);
  const std::optional<int> row = ParseInt(cells.front());
  if (!row || *row < table.NumberOfRows)
    throw std::invalid_argument("a row must begin with an index above the last row's");
  // Checked before SetValue, which allocates whatever size it is asked for. Index 19999 is the
  // last one accepted.
  if (*row >= CardBookData::kMaxRows || std::ssize(cells) - 1 > CardBookData::kMaxColumns) {
    throw std::invalid_argument("the table is too large");
  }
  for (int column = 0; column + 1 < std::ssize(cells); ++column) {
    if (!cells[column + 1].empty()) table.SetValue(*row, column, std::move(cells[column + 1]));
  }
}

void FormatTable(const CardDataTable& table, std::string& text) {
  std::vector<size_t> widths(table.NumberOfColumns);
  for (const CardDataRows& row : table._cardDataRows) {
    // The last column is left out: nothing after it needs lining up, so its width stays 0.
    for (size_t column = 0; column + 1 < row._column.size(); ++column) {
      const size_t width = Escape(row._column[column]).size();
      if (width <= kWidestAligned) widths[column] = std::max(widths[column], width);
    }
  }
  text += fmt::format("\n[{}]\n", Escape(table.TableName));
  for (int row = 0; row < table.NumberOfRows; ++row) {
    // Trailing empty cells are dropped, and a row without content is left out. The written index
    // keeps later rows in place.
    int used = table.NumberOfColumns;
    while (used > 0 && table.GetValue(row, used - 1).empty()) --used;
    if (used == 0) continue;
    text += fmt::format("{:>3} |", row);
    for (int column = 0; column < used; ++column) {
      text += fmt::format(" {:<{}} |", Escape(table.GetValue(row, column)), widths[column]);
    }
    text += '\n';
  }
}

}  // namespace

// The view points into the table's own string, so a later SetValue can invalidate it.
std::string_view CardDataTable::GetValue(int row, int column) const {
  if (row < 0 || row >= NumberOfRows || column < 0 || column >= NumberOfColumns) return {};
  return _cardDataRows[row]._column[column];
}

// Keeps the grid rectangular, which GetValue relies on: setting (2, 3) in an empty table gives 3
// rows of 4 cells. Neither index may be negative.
void CardDataTable::SetValue(int row, int column, std::string value) {
  if (column >= NumberOfColumns) {
    NumberOfColumns = column + 1;
    for (CardDataRows& cells : _cardDataRows) cells._column.resize(NumberOfColumns);
  }
  if (row >= NumberOfRows) {
    NumberOfRows = row + 1;
    _cardDataRows.resize(NumberOfRows, {std::vector<std::string>(NumberOfColumns)});
  }
  _cardDataRows[row]._column[column] = std::move(value);
}

CardBookData CardBookData::Parse(std::string_view text, std::string_view file) {
  CardBookData book;
  bool ended = false;
  // Declared outside the try block, so that the handler can still name the line.
  int lineNumber = 0;
  try {
    for (std::string_view line : Split(text, '\n')) {
      ++lineNumber;
      line = Trim(line);
      if (line.empty() || line.front() == '#') continue;
      if (ended) throw std::invalid_argument("text after the closing line");
      if (line == kEnd) {
        ended = true;
      } else if (line.front() == '[' && line.back() == ']') {
        book._Tables.emplace_back().TableName = Unescape(line.substr(1, line.size() - 2));
      } else if (book._Tables.empty()) {
        throw std::invalid_argument("expected a table's name in square brackets");
      } else {
        ParseRow(line, book._Tables.back());
      }
    }
    if (!ended) throw std::invalid_argument("the closing line 'end' is missing");
  } catch (const std::invalid_argument& fault) {
    throw ContentError(fmt::format("{}:{}: damaged card tables: {}", file, lineNumber, fault.what()));
  }
  return book;
}

std::string CardBookData::Format() const {
  std::string text(kHeading);
  for (const CardDataTable& table : _Tables) FormatTable(table, text);
  return fmt::format("{}\n{}\n", text, kEnd);
}

}  // namespace tt
