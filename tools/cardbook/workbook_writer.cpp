/*
 * Writes an Excel value to an .xlsx file through libxlsxwriter. The library writes to a draft
 * beside the target, and SaveExcel replaces the target with the draft's content only when no step
 * reported an error. The helpers hand back the library's error codes, which SaveExcel turns into
 * an exception.
 */
#include <fmt/format.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <stdexcept>

#include "cardbook/excel_helper.h"
#include "core/files.h"

namespace tt {
namespace {

/// A fixed date, so that the same cells always give the same bytes.
constexpr time_t kCreated = 946684800;
/// In characters.
constexpr size_t kWidestColumn = 60;

lxw_error WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const CellValue& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    return worksheet_write_string(sheet, row, column, text->c_str(), nullptr);
  if (const auto* number = std::get_if<double>(&value))
    return worksheet_write_number(sheet, row, column, *number, nullptr);
  if (const auto* truth = std::get_if<bool>(&value))
    return worksheet_write_boolean(sheet, row, column, *truth, nullptr);
  return LXW_NO_ERROR;
}

lxw_error WriteSheet(lxw_workbook* workbook, const ExcelTable& table) {
  // Checked separately so that a bad name keeps its own error code; adding the sheet would just
  // return null.
  if (const lxw_error error = workbook_validate_sheet_name(workbook, table.TableName.c_str())) return error;
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, table.TableName.c_str());
  if (!sheet) return LXW_ERROR_MEMORY_MALLOC_FAILED;
  worksheet_freeze_panes(sheet, 1, 0);
  for (lxw_col_t column = 0; column < table.NumberOfColumns; ++column) {
    size_t width = 0;
    for (int row = 0; row < table.NumberOfRows; ++row) {
      const CellValue value = table.GetValue(row + 1, column + 1);
      // Counted in bytes, so text outside ASCII gets a somewhat wider column.
      width = std::max(width, CellText(value).size());
      if (const lxw_error error = WriteCell(sheet, row, column, value)) return error;
    }
    // A longest text of 12 gives a width of 14, one of 100 gives 62.
    worksheet_set_column(sheet, column, column, static_cast<double>(std::min(width, kWidestColumn) + 2), nullptr);
  }
  return LXW_NO_ERROR;
}

lxw_error WriteWorkbook(const Excel& xls, const std::filesystem::path& path) {
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (!workbook) return LXW_ERROR_MEMORY_MALLOC_FAILED;
  lxw_doc_properties properties{};
  properties.created = kCreated;
  lxw_error error = workbook_set_properties(workbook, &properties);
  for (const ExcelTable& table : xls.Tables) {
    if (!error) error = WriteSheet(workbook, table);
  }
  // Called even after an error because it also frees the workbook. The earlier error is the one
  // reported.
  const lxw_error closing = workbook_close(workbook);
  return error ? error : closing;
}

}  // namespace

void ExcelHelper::SaveExcel(const Excel& xls, const std::filesystem::path& path) {
  // Making the draft here reports a folder that cannot be written before the library prints its own complaint.
  const std::filesystem::path draft = path.string() + ".draft";
  ReplaceFile(draft, {});
  const lxw_error error = WriteWorkbook(xls, draft);
  const std::string content = ReadWholeFile(draft);
  // Removed before the error is looked at, so that a failed write leaves no draft behind.
  std::filesystem::remove(draft);
  if (error)
    throw std::runtime_error(fmt::format("cannot write the workbook {}: {}", path.string(), lxw_strerror(error)));
  ReplaceFile(path, content);
}

}  // namespace tt
