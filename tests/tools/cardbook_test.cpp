/*
 * Checks the card tables in their two forms, the Excel workbook and the text asset. Books go from
 * one form to the other and back without loss, and workbooks put together by hand stand for what
 * other programs save. A workbook that cannot be read or written must raise an error that names
 * it, and one with a missing formula result must name the cell too.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <zip.h>

#include "cardbook/excel_helper.h"
#include "core/card_data.h"
#include "core/files.h"
#include "engine/resources.h"

namespace tt {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Cardbook : public testing::Test {
 protected:
  /// A workbook put together by hand, in the forms that other programs write.
  void WriteForeignBook(const std::string& rows) const {
    // The sheet order and the file numbers disagree on purpose: First has id b, which leads to
    // 2.xml, and Blank has id a, which leads to 1.xml. The targets are absolute, relative and with
    // a step up, and the workbook's tags carry a prefix.
    const std::pair<const char*, std::string> parts[] = {
        {"_rels/.rels",
         R"(<Relationships><Relationship Id="a" Type="x/officeDocument" Target="/xl/book.xml"/></Relationships>)"},
        {"xl/book.xml",
         R"(<x:workbook><x:sheets><x:sheet name="First" r:id="b"/><x:sheet name="Blank" r:id="a"/></x:sheets></x:workbook>)"},
        {"xl/_rels/book.xml.rels", R"(<Relationships><Relationship Id="a" Type="x/worksheet" Target="1.xml"/>
            <Relationship Id="b" Type="x/worksheet" Target="../xl/2.xml"/><Relationship Id="c" Type="x/sharedStrings" Target="s.xml"/></Relationships>)"},
        {"xl/s.xml", R"(<sst><si><t>a_x000D_b_x005F_x0041_</t></si>
            <si><r><rPr><b/></rPr><t>rich</t></r><r><t xml:space="preserve"> </t></r><r><t>文</t></r><rPh><t>wen</t></rPh></si></sst>)"},
        {"xl/1.xml", "<worksheet><sheetData/></worksheet>"},
        {"xl/2.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"}};
    // Truncating lets one test write the book several times.
    zip_t* archive = zip_open(_book.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The archive does not copy these buffers and reads them when it is closed, so the parts must
    // live until then.
    for (const auto& [name, text] : parts)
      zip_file_add(archive, name, zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
  }

  const TemporaryFolder _folder;
  const std::string _book = _folder.Path() + "/book.xlsx";
};

TEST_F(Cardbook, TheCommittedWorkbookAndTableAssetAgree) {
  const CardBookData asset = CardBookData::Parse(*Assets().ReadFile(CardData::kAssetFile), CardData::kAssetFile);
  EXPECT_EQ(ExcelHelper::LoadCardData(Assets().DiskPath("CardBook/CardBook.xlsx")).Format(), asset.Format())
      << "run cardbook export or cardbook convert";
}

TEST_F(Cardbook, AwkwardCellsSurviveBothForms) {
  CardBookData book;
  CardDataTable& table = book._Tables.emplace_back();
  table.TableName = "卡 | cards";
  int row = 0;
  for (const char* text : {" padded ", "a|b\\", "two\r\nlines", "007", "0.10", "1e5", "-0.25", "10,20",
                           "12345678901234567890", "=A1", "# end", "<&>"}) {
    // The texts land in rows 2, 4, 6 and on, in columns 2, 1, 0 in turn, so empty rows and leading
    // empty cells have to survive as well.
    row += 2;
    table.SetValue(row, row % 3, text);
  }
  EXPECT_EQ(CardBookData::Parse(book.Format(), "book"), book);

  ExcelHelper::SaveExcel(Excel::From(book), _book);
  EXPECT_EQ(ExcelHelper::LoadCardData(_book).Format(), book.Format());
  // -0.25 is the seventh text, set at row 14 and column 14 % 3 = 2, counted from 0. This table
  // counts from 1, hence 15 and 3. The value comes back as a number, not as text.
  EXPECT_EQ(ExcelHelper::LoadExcel(_book).Tables[0].GetValue(15, 3), CellValue(-0.25));
}

TEST_F(Cardbook, ReadsWhatOtherProgramsWrite) {
  // Row 2 is left out, and several rows and cells carry no reference, so they take the place after
  // the one before. The last row holds nothing but a style and must not stretch the table.
  WriteForeignBook(
      R"(<row><c t="s"><v>1</v></c><c t="inlineStr"><is><t>inline</t></is></c><c><v>0.10000000000000001</v></c></row>
      <row r="3"><c r="B3"><f>0.1+0.2</f><v>0.30000000000000004</v></c><c t="str"><f>A9</f><v>1,2</v></c></row>
      <row><c><v>1E-5</v></c><c t="b"><v>1</v></c><c t="s"><v>0</v></c></row>
      <row r="900000"><c r="XFD900000" s="1"/></row>)");
  const Excel book = ExcelHelper::LoadExcel(_book);
  ASSERT_EQ(book.Tables.size(), 2u);
  EXPECT_EQ(book.Tables[0].TableName, "First");
  // The log ends each cell with a space and each row with a line break. The phonetic "wen" is
  // dropped, 0.30000000000000004 is rounded to 0.3, and _x005F_ stands for an underscore, so the
  // _x0041_ after it stays text instead of turning into A.
  EXPECT_EQ(book.ShowLog(), "rich 文 inline 0.1 \n   \n 0.3 1,2 \n0.00001 TRUE a\rb_x0041_ \n");
}

TEST_F(Cardbook, RefusesAFormulaWithoutItsResultByItsCell) {
  // The last form gives its formula no reference. It follows A3, so the message must still work
  // out B3.
  for (const char* cell : {R"(<c r="B3"><f>A1*2</f></c>)", R"(<c r="B3"><f>A1*2</f><v/></c>)",
                           R"(<c r="B3" t="str"><f>A1</f></c>)", R"(<c r="A3"/><c><f>A1*2</f><v></v></c>)"}) {
    WriteForeignBook(fmt::format(R"(<row><c><v>4</v></c></row><row r="3">{}</row>)", cell));
    EXPECT_THAT([this] { ExcelHelper::LoadCardData(_book); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(_book), HasSubstr("'First'!B3"))))
        << cell;
  }
  // A formula of text type may have an empty result as long as the value tag is there.
  WriteForeignBook(R"(<row><c t="str"><f>""</f><v></v></c><c><f>1+1</f><v>2</v></c></row>)");
  EXPECT_EQ(ExcelHelper::LoadExcel(_book).ShowLog(), " 2 \n");
}

TEST_F(Cardbook, RefusesADamagedWorkbookByName) {
  const auto refused = ThrowsMessage<std::runtime_error>(HasSubstr(_book));
  const auto load = [this] { ExcelHelper::LoadExcel(_book); };
  EXPECT_THAT(load, refused) << "missing";
  // In turn: a tag left open, shared string 2 where the list ends at 1, a number that is none, and
  // a real value in a row that was harmless while it was empty.
  for (const char* rows : {"<row>", R"(<row><c t="s"><v>2</v></c></row>)", "<row><c><v>x</v></c></row>",
                           R"(<row r="900000"><c><v>1</v></c></row>)"}) {
    WriteForeignBook(rows);
    EXPECT_THAT(load, refused) << rows;
  }
  ReplaceFile(_book, "old");
  EXPECT_THAT(load, refused) << "no archive";

  Excel unwritable;
  // Excel allows no slash in a sheet name.
  unwritable.Tables.emplace_back().TableName = "no/slashes";
  EXPECT_THAT([&] { ExcelHelper::SaveExcel(unwritable, _book); }, refused);
  // A failed save must leave the old file as it was, with no half-written one beside it.
  EXPECT_EQ(ReadWholeFile(_book), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder.Path()), {}), 1);
}

}  // namespace
}  // namespace tt
