/*
 * Command line tool with three subcommands: workbook to asset, asset to workbook, and printing a
 * workbook. Run binds the arguments to two shared strings, and the callback of the chosen
 * subcommand does the work during parsing.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "cardbook/excel_helper.h"
#include "core/files.h"

namespace tt {
namespace {

int Run(int argc, char** argv) {
  std::string book;
  std::string asset;
  CLI::App app("Converts between the card workbook and the table asset that the game loads.", "cardbook");
  app.require_subcommand(1);

  CLI::App* convert = app.add_subcommand("convert", "Make the table asset from a workbook");
  convert->add_option("BOOK", book, "the .xlsx file to read")->required();
  convert->add_option("ASSET", asset, "the table asset to write")->required();
  // The asset's text is complete before ReplaceFile is called, so a workbook that cannot be read
  // leaves the old asset alone.
  convert->callback([&] { ReplaceFile(asset, ExcelHelper::LoadCardData(book).Format()); });

  CLI::App* toBook = app.add_subcommand("export", "Make a workbook from the table asset");
  toBook->add_option("ASSET", asset, "the table asset to read")->required();
  toBook->add_option("BOOK", book, "the .xlsx file to write")->required();
  toBook->callback(
      [&] { ExcelHelper::SaveExcel(Excel::From(CardBookData::Parse(ReadWholeFile(asset), asset)), book); });

  CLI::App* show = app.add_subcommand("show", "Print every worksheet of a workbook");
  show->add_option("BOOK", book, "the .xlsx file to read")->required();
  show->callback([&] { fmt::print("{}", ExcelHelper::LoadExcel(book).ShowLog()); });

  // Answers CLI11's own parse errors and returns their exit code; failures in reading or writing
  // pass through to main.
  CLI11_PARSE(app, argc, argv);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tt

int main(int argc, char** argv) {
  try {
    return tt::Run(argc, argv);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "cardbook: {}\n", fault.what());
    return EXIT_FAILURE;
  }
}
