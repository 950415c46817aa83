/*
 * Turns an .xlsx archive into an Excel value. Read follows the links between the parts: from the
 * package to the workbook, and from there to the shared texts and the worksheets. The shared texts
 * are loaded before the sheets, whose cells refer to them by index. Problems are thrown as
 * runtime_error without the file's name, which LoadExcel adds.
 */
#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

#include "cardbook/excel_helper.h"
#include "engine/content.h"

namespace tt {
namespace {

/// Writers are free to choose their namespace prefixes, so names are compared without them.
std::string_view LocalName(std::string_view name) { return name.substr(name.find(':') + 1); }

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view name) {
  std::vector<pugi::xml_node> found;
  for (const pugi::xml_node child : parent.children()) {
    if (LocalName(child.name()) == name) found.push_back(child);
  }
  return found;
}

// Without a match this gives pugixml's null node, which has an empty value and no children, so
// lookups can be chained without a test at each step.
pugi::xml_node Child(pugi::xml_node parent, std::string_view name) {
  return parent.find_child([name](pugi::xml_node child) { return LocalName(child.name()) == name; });
}

// Three bytes are enough, since the four hex digits of an escape reach no further than FFFF. E9
// becomes C3 A9, and 20AC becomes E2 82 AC.
void AppendUtf8(unsigned code, std::string& text) {
  const auto put = [&text](unsigned byte) { text += static_cast<char>(byte); };
  if (code < 0x80) return put(code);
  if (code < 0x800) {
    put(0xC0 | code >> 6);
  } else {
    put(0xE0 | code >> 12);
    put(0x80 | (code >> 6 & 0x3F));
  }
  put(0x80 | (code & 0x3F));
}

/// A character that XML cannot hold is stored as "_x000D_".
std::string Unescape(std::string_view stored) {
  constexpr size_t kLength = 7;
  std::string text;
  while (!stored.empty()) {
    unsigned code = 0;
    // The parse has to stop exactly at the closing underscore, so all four characters between must
    // be hex digits; otherwise the underscore is copied as plain text.
    const bool escape = stored.size() >= kLength && stored.starts_with("_x") && stored[kLength - 1] == '_' &&
                        std::from_chars(&stored[2], &stored[kLength - 1], code, 16).ptr == &stored[kLength - 1];
    if (escape) {
      AppendUtf8(code, text);
    } else {
      text += stored.front();
    }
    // An escape is consumed whole, and its result is not scanned again: "_x005F_x000D_" gives the
    // literal text "_x000D_".
    stored.remove_prefix(escape ? kLength : 1);
  }
  return text;
}

/// Plain text, or the runs of rich text joined; reading hints are left out.
std::string StringItem(pugi::xml_node item) {
  std::string text = Unescape(Child(item, "t").child_value());
  for (const pugi::xml_node run : Children(item, "r")) text += Unescape(Child(run, "t").child_value());
  return text;
}

/// 28 for "AB12".
int ColumnOf(std::string_view reference) {
  int column = 0;
  // Looking at three characters at most keeps the result at 18278 ("ZZZ") or below, so it cannot
  // overflow. A reference with no leading capital gives 0, which ReadSheet refuses for a cell that
  // has content.
  for (const char letter : reference.substr(0, 3)) {
    if (letter < 'A' || letter > 'Z') break;
    column = column * 26 + (letter - 'A' + 1);
  }
  return column;
}

/// "AB12" for row 12, column 28.
std::string CellName(int row, int column) {
  std::string letters;
  // These digits run from 1 to 26 with no zero, hence the column - 1. For 28, 27 % 26 gives B and
  // 27 / 26 leaves 1, which gives A.
  for (; column > 0; column = (column - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  return letters + std::to_string(row);
}

/// Reads the XML parts of one workbook out of its zip archive.
class WorkbookReader {
 public:
  explicit WorkbookReader(const std::filesystem::path& path) {
    int code = 0;
    _archive.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (_archive) return;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string because zip_error_fini frees the library's text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(reason);
  }

  Excel Read() {
    // The empty name stands for the package itself and leads to "_rels/.rels".
    const std::vector<Link> packageLinks = LinksOf("");
    const auto main = std::ranges::find(packageLinks, "officeDocument", &Link::kind);
    if (main == packageLinks.end()) throw std::runtime_error("the archive holds no workbook");
    const std::vector<Link> links = LinksOf(main->target);
    if (const auto strings = std::ranges::find(links, "sharedStrings", &Link::kind); strings != links.end()) {
      const pugi::xml_document part = Load(strings->target);
      for (const pugi::xml_node item : Children(part.document_element(), "si")) _strings.push_back(StringItem(item));
    }

    Excel workbook;
    const pugi::xml_document part = Load(main->target);
    for (const pugi::xml_node sheet : Children(Child(part.document_element(), "sheets"), "sheet")) {
      // The link's id usually carries a prefix, as in "r:id"; comparing the whole local name keeps
      // "sheetId" from matching.
      const pugi::xml_attribute id =
          sheet.find_attribute([](pugi::xml_attribute a) { return LocalName(a.name()) == "id"; });
      const auto link = std::ranges::find(links, std::string(id.value()), &Link::id);
      if (link == links.end()) throw std::runtime_error("a worksheet is missing");
      // Sheets of another kind, such as chart sheets, are passed over.
      if (link->kind == "worksheet")
        workbook.Tables.push_back(ReadSheet(sheet.attribute("name").value(), link->target));
    }
    if (workbook.Tables.empty()) throw std::runtime_error("it has no worksheet");
    return workbook;
  }

 private:
  /// One part's reference to another.
  struct Link {
    std::string id;
    // The last segment of the type's URL, such as "worksheet".
    std::string kind;
    // The path within the archive, without a leading slash.
    std::filesystem::path target;
  };

  pugi::xml_document Load(const std::filesystem::path& name) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen(_archive.get(), name.c_str(), ZIP_FL_NOCASE), zip_fclose);
    if (!file) throw std::runtime_error(name.string() + " is missing");
    std::string text;
    std::array<char, 16384> block{};
    // Declared outside the loop because its last value tells the end of the part (0) from a read
    // error (negative).
    zip_int64_t count = 0;
    while ((count = zip_fread(file.get(), block.data(), block.size())) > 0) text.append(block.data(), count);
    pugi::xml_document document;
    // The extra flag keeps text made of nothing but spaces, which pugixml drops by default, so a
    // cell holding " " keeps its content.
    if (count < 0 ||
        !document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
      throw std::runtime_error(name.string() + " is damaged");
    }
    return document;
  }

  std::vector<Link> LinksOf(const std::filesystem::path& name) const {
    // The links of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels".
    const pugi::xml_document part = Load(name.parent_path() / "_rels" / (name.filename().string() + ".rels"));
    std::vector<Link> links;
    for (const pugi::xml_node link : Children(part.document_element(), "Relationship")) {
      // A target is relative to the folder of the part that names it, or starts with a slash and
      // replaces that folder. Both "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" in the
      // workbook's links end up as "xl/worksheets/sheet1.xml".
      links.push_back({link.attribute("Id").value(), std::filesystem::path(link.attribute("Type").value()).filename(),
                       (name.parent_path() / link.attribute("Target").value()).relative_path().lexically_normal()});
    }
    return links;
  }

  /// A row or a cell that does not say where it stands follows the one before.
  ExcelTable ReadSheet(const std::string& name, const std::filesystem::path& target) const {
    ExcelTable table;
    table.TableName = name;
    const pugi::xml_document part = Load(target);
    int row = 0;
    for (const pugi::xml_node cells : Children(Child(part.document_element(), "sheetData"), "row")) {
      // The fallback is computed even when the row has a number, so the cap keeps the addition
      // from overflowing after a huge one.
      row = cells.attribute("r").as_int(std::min(row, CardBookData::kMaxRows) + 1);
      int column = 0;
      for (const pugi::xml_node cell : Children(cells, "c")) {
        const pugi::xml_attribute reference = cell.attribute("r");
        column = reference ? ColumnOf(reference.value()) : column + 1;
        if (IsUncalculated(cell)) {
          throw std::runtime_error(
              fmt::format("the formula in '{}'!{} has no saved result; open the workbook in a "
                          "program that calculates it, and save it again",
                          name, CellName(row, column)));
        }
        CellValue value = ReadCell(cell);
        // Tested before the bounds, so that cells with formatting alone neither fail far outside
        // the table nor widen it.
        if (CellText(value).empty()) continue;
        if (row < 1 || row > CardBookData::kMaxRows || column < 1 || column > CardBookData::kMaxColumns) {
          throw std::runtime_error(fmt::format("a cell of '{}' lies outside the first {} rows and {} columns", name,
                                               CardBookData::kMaxRows, CardBookData::kMaxColumns));
        }
        table.SetValue(row, column, std::move(value));
      }
    }
    return table;
  }

  /// A formula that some writers leave for a spreadsheet program to work out. Only a text result may be empty.
  static bool IsUncalculated(pugi::xml_node cell) {
    if (!Child(cell, "f")) return false;
    const pugi::xml_node stored = Child(cell, "v");
    const bool text = std::string_view(cell.attribute("t").as_string("n")) == "str";
    return !stored || (*stored.child_value() == '\0' && !text);
  }

  // Inline text sits in its own element and is taken first; the other types share "v". Types not
  // named here, such as a formula's text or an error value, are kept as text.
  CellValue ReadCell(pugi::xml_node cell) const {
    const std::string_view type = cell.attribute("t").as_string("n");
    if (type == "inlineStr") return StringItem(Child(cell, "is"));
    const std::string_view stored = Child(cell, "v").child_value();
    if (stored.empty()) return {};
    if (type == "b") return stored == "1";
    if (type == "s") {
      // An index that does not parse becomes -1 and is refused along with those out of range.
      const int index = ParseInt(stored).value_or(-1);
      if (index < 0 || index >= std::ssize(_strings)) throw std::runtime_error("a cell names a text that is not there");
      return _strings[index];
    }
    if (type != "n") return Unescape(stored);
    double number = 0;
    const auto [stop, error] = std::from_chars(stored.data(), stored.data() + stored.size(), number);
    // The whole text must be used up, so "12abc" is refused, and so is "inf", which from_chars
    // would accept.
    if (error != std::errc() || stop != stored.data() + stored.size() || !std::isfinite(number)) {
      throw std::runtime_error("a number cell holds no number");
    }
    return number;
  }

  // zip_discard closes the archive without writing anything back.
  std::unique_ptr<zip_t, decltype(&zip_discard)> _archive{nullptr, zip_discard};
  std::vector<std::string> _strings;
};

}  // namespace

Excel ExcelHelper::LoadExcel(const std::filesystem::path& path) {
  try {
    return WorkbookReader(path).Read();
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(fmt::format("cannot read the workbook {}: {}", path.string(), fault.what()));
  }
}

}  // namespace tt
