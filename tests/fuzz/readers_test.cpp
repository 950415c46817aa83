// Whatever a file holds, its reader either accepts it or refuses it in its documented way.

#include <zip.h>

#include <filesystem>
#include <sstream>

#include "battle/map_checks.h"
#include "bot/lottery.h"
#include "bot/monkey.h"
#include "cardbook/excel_helper.h"
#include "core/card_data.h"
#include "core/file_manager.h"
#include "core/save_cipher.h"
#include "core/settings.h"
#include "engine/log.h"
#include "engine/model.h"
#include "engine/paths.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "fuzz/fuzzer.h"
#include "support/game_test.h"

namespace tt {
namespace {

// Shared ways to ask whether a reader takes an input. Asset readers report through an ErrorList,
// and the workbook reader throws.
class Readers : public GameTest {
 protected:
  /// Lets `load` find the input as the asset "Fuzzed".
  static bool Accepts(const Sample& input, const std::function<void()>& load) {
    // Must live until `load` has run, since `load` finds the input only through it.
    const ProvidedAsset file("Fuzzed.yaml", input.content);
    return ErrorList().Try(load);
  }

  // Reads the file at `_book`, which the caller has to write first. A refusal must be a
  // runtime_error that names the workbook; any other exception passes through and fails the test
  // in Fuzz.
  bool AcceptsWorkbook() const {
    try {
      ExcelHelper::LoadCardData(_book).Format();
      return true;
    } catch (const std::runtime_error& refusal) {
      EXPECT_NE(std::string_view(refusal.what()).find(_book), std::string_view::npos);
      return false;
    }
  }

  const std::string _book = _dataFolder.Path() + "/book.xlsx";
  const std::string _soundBook = *Assets().ReadFile("CardBook/CardBook.xlsx");
  const LogCapture _log;
};

/// Passes each value of a save's XML through `change`.
std::string WithValues(std::string xml, const std::function<std::string(const std::string&)>& change) {
  // `at` moves to just behind the next '>', where a value may start. The XML must end with '>',
  // because the loop stops when `at` equals the size.
  for (std::size_t at = 0; (at = xml.find('>', at) + 1) < xml.size();) {
    // Two tags meet here with no value between them.
    if (xml[at] == '<') continue;
    const std::size_t length = xml.find('<', at) - at;
    const std::string value = change(xml.substr(at, length));
    xml.replace(at, length, value);
    // Steps over the new value, so a '>' inside it is not taken for the end of a tag.
    at += value.size();
  }
  return xml;
}

// The game must also be playable on whatever it makes of the save.
TEST_F(Readers, Saves) {
  const SaveCipher cipher(Settings::Get().saveKey);
  const std::string file = FileManager::CompletePath();
  RandomStream random;
  Monkey monkey(1, [](float seconds) { TheWorld().Advance(seconds); });
  const auto play = [&](std::uint64_t steps) {
    OpenScene("GamePlay");
    while (TheWorld().StepCount() < steps) monkey.Act();
  };
  GiveRandomProgress(random);
  play(2000);
  FileManager::XmlSave();

  const std::string sealed = ReadWholeFile(file);
  const std::string plain = *cipher.Decrypt(sealed);
  std::string values;
  // Used only to collect: every value goes onto a line of its own and is handed back unchanged.
  WithValues(plain, [&values](const std::string& value) { return values += value + '\n', value; });
  // Turns an input into a save file by its kind. "sealed" is damaged after the encryption, "plain"
  // is damaged XML that is then encrypted properly, and "values" keeps the tags intact and damages
  // only what stands between them.
  const auto seal = [&](const Sample& input) {
    if (input.name == "sealed") return input.content;
    std::istringstream lines(input.content);
    // Gives each value the next line of the input. Once the lines run out, at most one more value
    // becomes empty and the others keep what the save held, because getline leaves its string
    // alone when the stream has already failed.
    const auto nextLine = [&lines](std::string line) { return std::getline(lines, line), line; };
    return cipher.Encrypt(input.name == "plain" ? input.content : WithValues(plain, nextLine));
  };
  Fuzz(30, {{"sealed", sealed}, {"plain", plain}, {"values", values}}, [&](const Sample& input) {
    const std::string content = seal(input);
    ReplaceFile(file, content);
    Restart();
    // The game refuses a save by putting it aside under this name, so a missing file means that it
    // was accepted.
    if (!std::filesystem::exists(file + ".damaged")) {
      play(600);
      return true;
    }
    EXPECT_EQ(ReadWholeFile(file + ".damaged"), content);
    // Must go, or the next run would count as refused.
    std::filesystem::remove(file + ".damaged");
    return false;
  });
}

TEST_F(Readers, Tables) {
  Fuzz(60, {{"tables", *Assets().ReadFile(CardData::kAssetFile)}}, [](const Sample& input) {
    const ProvidedAsset file(CardData::kAssetFile, input.content);
    return ErrorList().Try([&] {
      const std::string written = CardBookData::Parse(input.content, input.name).Format();
      // What was read and written once must read back and be written the same way.
      EXPECT_EQ(CardBookData::Parse(written, input.name).Format(), written);
      CardData::loadCard();
      // Tables that were accepted must also give every level a monster to draw.
      for (int level = 1; level <= kLevelCount; ++level) EXPECT_GT(LevelPlan::For({level}).monsters.Draw(Random()), 0);
    });
  });
}

TEST_F(Readers, WorkbookArchives) {
  Fuzz(100, {{"archive", _soundBook}}, [this](const Sample& input) {
    ReplaceFile(_book, input.content);
    return AcceptsWorkbook();
  });
}

// A damaged archive seldom gets past its checksums, so these parts are packed anew.
TEST_F(Readers, WorkbookParts) {
  using Archive = std::unique_ptr<zip_t, decltype(&zip_close)>;
  const auto soundArchive = [this] {
    ReplaceFile(_book, _soundBook);
    // Closing a zip archive is what writes its changes to the file, so the deleter does more than
    // free memory.
    return Archive(zip_open(_book.c_str(), 0, nullptr), zip_close);
  };
  std::vector<Sample> parts;
  const Archive archive = soundArchive();
  // The number of parts read so far is also the index of the next one; the loop ends when there is
  // no entry with that index.
  for (zip_stat_t part; zip_stat_index(archive.get(), parts.size(), 0, &part) == 0;) {
    std::string& content = parts.emplace_back(Sample{part.name, std::string(part.size, 0)}).content;
    zip_file_t* file = zip_fopen_index(archive.get(), part.index, 0);
    zip_fread(file, content.data(), content.size());
    zip_fclose(file);
  }

  Fuzz(60, parts, [&](const Sample& input) {
    // Starts from the sound workbook every time, so that exactly one part is damaged.
    Archive changed = soundArchive();
    // The last argument of 0 leaves the buffer with the caller. It is not copied, so
    // `input.content` has to stay alive until the archive is closed.
    zip_source_t* source = zip_source_buffer(changed.get(), input.content.data(), input.content.size(), 0);
    zip_file_add(changed.get(), input.name.c_str(), source, ZIP_FL_OVERWRITE);
    // Writes the archive now, since the reader opens the file by its path.
    changed.reset();
    return AcceptsWorkbook();
  });
}

TEST_F(Readers, Templates) {
  const auto samples = SamplesIn({"Archaeologists", "CardObject", "Panels", "Prefabs", "bases", "scenes"});
  Fuzz(600, samples, [](const Sample& input) { return Accepts(input, [] { Template::Load(Assets(), "Fuzzed"); }); });
}

// A map's scenery is built only when it is placed.
TEST_F(Readers, Maps) {
  std::vector<Sample> samples = SamplesIn({"maps"});
  // A theme gets a tiny map of its own, so that it can be placed like the others.
  for (const Sample& theme : SamplesIn({"themes"})) samples.push_back({theme.name, theme.content + "map: '> # w'\n"});
  Fuzz(60, samples, [](const Sample& input) {
    return Accepts(input, [] {
      const Template map = Template::Load(Assets(), "Fuzzed");
      // The faults are looked for in the layout as written, before anything is built from it.
      if (const Value layout = map.Plan().Written("MapLooks", "_layout")) FindMapFaults(layout.As<MapLayout>(), true);
      Node& placed = map.Instantiate();
      TheWorld().paths().Rescan();
      // Clears the map away after every accepted input, so that they do not pile up over the runs.
      placed.Destroy();
      TheWorld().Step();
    });
  });
}

TEST_F(Readers, Models) {
  Fuzz(400, SamplesIn({"models"}), [](const Sample& input) {
    // Only whether it loads and can be posed matters, so the result is dropped.
    return Accepts(input, [] { std::ignore = Model::Load(Assets(), "Fuzzed").Still(); });
  });
}

}  // namespace
}  // namespace tt
