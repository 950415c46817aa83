/*
 * Starts the game over and over with altered options and assets, and checks what a start takes and
 * what it refuses. An altered asset is held in a local while Restart or Refusal runs, so that the
 * start reads it in place of the real one. Starts that should succeed call Restart directly and
 * then look at the world; those that should fail go through Refusal, which hands back the one line
 * of complaint for the test to match.
 */
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/settings.h"
#include "engine/widgets/visuals.h"
#include "support/table_edit.h"

namespace tt {
namespace {

using enum WordManager::GameEdition;
using testing::HasSubstr;
using testing::Not;

class Boot : public GameTest {
 protected:
  // Replaces the first place where `from` stands. If it is nowhere, find gives npos and replace
  // throws std::out_of_range, so a test cannot pass on unedited settings.
  static ProvidedAsset EditedSettings(const std::string& from, const std::string& to) {
    std::string text = *Assets().ReadFile("settings.yaml");
    return {"settings.yaml", text.replace(text.find(from), from.size(), to)};
  }

  /// The line that stops the game, which must have written nothing.
  std::string Refusal() {
    // A folder that does not exist yet, so that finding it afterwards proves that the refused
    // start wrote something.
    _options.dataFolder = _dataFolder.Path() + "/unused";
    ErrorList errors;
    errors.Try([this] { Restart(); });
    EXPECT_FALSE(std::filesystem::exists(_options.dataFolder));
    EXPECT_EQ(errors.Lines().size(), 1u);
    // The expectation above does not end the function, and front() of an empty vector is
    // undefined.
    return errors.Lines().empty() ? "" : errors.Lines().front();
  }
};

TEST_F(Boot, OutlivesTheSceneThatItOpens) {
  const ProvidedAsset scene("scenes/Next.yaml", "children: {Sign: {}}");
  _options.firstScene = "Next";
  Restart();
  const Game* game = Game::_Instance;
  RunFor(0.1f);
  EXPECT_EQ(TheWorld().SceneName(), "Next");
  EXPECT_TRUE(game != nullptr && game == Game::_Instance);
}

// With no command line, "english" beats a Chinese system and the size becomes 18, from
// _textSize_E. A Chinese command line beats "english" in turn, and the label keeps its own 30.
TEST_F(Boot, TheCommandLineWinsOverTheSettingsAndThoseOverTheSystem) {
  const struct {
    std::optional<WordManager::GameEdition> commandLine;
    std::string settings;
    WordManager::GameEdition system;
    std::string_view word;
    float size;
  } cases[] = {{{}, "system", Chinese, "分钟", 30},
               {{}, "english", Chinese, " Minutes Left", 18},
               {Chinese, "english", English, "分钟", 30}};
  for (const auto& [commandLine, settings, system, word, size] : cases) {
    const ProvidedAsset file = EditedSettings("edition: system", "edition: " + settings);
    _options.edition = commandLine;
    _options.systemEdition = system;
    Restart();
    const Label* label =
        Make("behaviours: {Widget: {}, Label: {_size: 30}, WordShow: {_wordNumber: _15, _textSize_E: 18}}")
            .Get<Label>();
    EXPECT_EQ(label->Text(), word);
    EXPECT_EQ(label->Style().size, size);
  }
  EXPECT_EQ(WordManager::GetWord(static_cast<WordNumber>(23)), "");
  EXPECT_THROW(Make("behaviours: {Widget: {}, Label: {}, WordShow: {_phrase: words.none}}"), ContentError);
}

TEST_F(Boot, RefusesABadKeyWithoutShowingIt) {
  const std::string key = Settings::Get().saveKey;
  // One digit short, one too many, and the right length with a letter in it. All three contain
  // key.substr(1), so the search for that part would catch any of them being shown.
  for (const std::string& bad : {key.substr(1), key + "0", key.substr(1) + "x"}) {
    const ProvidedAsset file = EditedSettings(key, bad);
    EXPECT_THAT(Refusal(), AllOf(HasSubstr("32 digits"), Not(HasSubstr(key.substr(1)))));
  }
}

TEST_F(Boot, RefusesDamagedTables) {
  const std::string good = *Assets().ReadFile(CardData::kAssetFile);
  // An empty file, the first bytes of a zip archive, tables cut off before [Texts], and a lone
  // header with its end.
  for (const std::string& bad :
       {std::string(), std::string("PK\3\4"), good.substr(0, good.find("[Texts]")), std::string("[Cards]\nend")}) {
    const ProvidedAsset file(CardData::kAssetFile, bad);
    EXPECT_THAT(Refusal(), HasSubstr(CardData::kAssetFile));
  }
  // Each edit spoils a single cell of otherwise good tables, and the refusal has to name its row.
  for (const CellEdit& edit :
       {CellEdit{0, 1, 4, "2.5"}, {1, 1, 4, "20"}, {0, 1, 3, "@Nothing"}, {2, 3, 2, "999,50"}, {2, 92, 0, ""}}) {
    const ProvidedAsset file = EditedTables({edit});
    EXPECT_THAT(Refusal(), HasSubstr("row " + std::to_string(edit.row)));
  }
}

}  // namespace
}  // namespace tt
