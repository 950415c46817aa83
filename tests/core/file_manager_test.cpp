/*
 * Tests the encrypted save from outside and from within. The fixture uses the openssl program to
 * read and write the file independently of the game, while `Restart` makes the game load whatever
 * is on disk. Around this the tests damage the file, block it or make writing fail, and then check
 * the gold, the log and the files left behind. Restarting does not save, so progress reaches the
 * disk through `XmlSave` or `Quit`.
 */
#include "core/file_manager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "core/my_const.h"
#include "core/save_cipher.h"
#include "core/settings.h"
#include "engine/log.h"
#include "support/game_test.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using enum FileManager::_MedalAttribute;

class Save : public GameTest {
 protected:
  /// Runs the openssl program with the game's key.
  bool Openssl(std::string_view direction, const std::string& from, const std::string& to) const {
    // The -K option of openssl takes the key as hex digits, two for each character, so the 32
    // bytes of AES-256 become 64 digits. With -A the Base64 is a single line.
    std::string hex;
    for (const char digit : _key) hex += fmt::format("{:02x}", digit);
    return std::system(
               fmt::format("openssl enc {} -aes-256-ecb -base64 -A -K {} -in '{}' -out '{}'", direction, hex, from, to)
                   .c_str()) == 0;
  }

  const std::string _key = Settings::Get().saveKey;
  const std::string _file = _dataFolder.Path() + "/SavesDir/QMRSave.sav";
  const std::string _plain = _dataFolder.Path() + "/plain.xml";
};

TEST_F(Save, OpensslReadsItAndItReadsOpenssl) {
  // A save is already there before the test has stored anything.
  ASSERT_TRUE(Openssl("-d", _file, _plain));
  EXPECT_THAT(ReadWholeFile(_plain), testing::MatchesRegex("<SaveData><Card/><Medal/><Normal.*<ADDate/></SaveData>"));

  // A byte order mark, an XML declaration, missing sections and a doubled entry must all be
  // accepted. The first `AllGold` counts, so the gold is 1200 and not 5.
  ReplaceFile(_plain,
              "\xEF\xBB\xBF<?xml "
              "version='1.0'?><SaveData><Normal><AllGold>1200</AllGold><AllGold>5</AllGold></Normal></SaveData>");
  ASSERT_TRUE(Openssl("-e", _plain, _file));
  Restart();
  EXPECT_EQ(FileManager::Gold(), 1200);

  FileManager::WriteInXML_Medal(3, 12, _MedalIsHas, "1");
  FileManager::WriteInXML_ADDate("Note", "<金 & 币>");
  // An attribute that was not written reads as "0", and reading it adds nothing to the file, as
  // the text checked below shows.
  EXPECT_EQ(FileManager::LoadXML_Medal(3, 12, _MedalIsNew), "0");
  ASSERT_TRUE(FileManager::XmlSave());
  ASSERT_TRUE(Openssl("-d", _file, _plain));
  EXPECT_THAT(
      ReadWholeFile(_plain),
      testing::EndsWith("</Normal><Medal><Row_3><Column_12><_MedalIsHas>1</_MedalIsHas></Column_12></Row_3></Medal>"
                        "<ADDate><Note>&lt;金 &amp; 币&gt;</Note></ADDate></SaveData>"));
}

TEST_F(Save, QuittingWritesItAndAKillDoesNot) {
  FileManager::AddGold(70);
  // A restart without `Quit` stands for the kill: the 70 gold is lost.
  Restart();
  EXPECT_EQ(FileManager::Gold(), 0);

  Listener latecomer;
  // Subscribes after the game has started and adds gold during the quit itself. The file must
  // include that too, so 70 + 5 = 75 is expected.
  TheWorld().Quitting.Subscribe(&latecomer, [] { FileManager::AddGold(5); });
  FileManager::AddGold(70);
  const std::string before = ReadWholeFile(_file);
  TheWorld().Quit();
  EXPECT_NE(ReadWholeFile(_file), before);
  Restart();
  EXPECT_EQ(FileManager::Gold(), 75);
}

TEST_F(Save, EachDamagedOneIsKeptUnderANameOfItsOwn) {
  const std::string good = ReadWholeFile(_file);
  // In order: empty, not Base64, cut short, under another key, an unclosed root, a wrong root and
  // two roots. Two of them contain a readable 9 gold, which must not be taken over.
  const std::string damaged[] = {"",
                                 "not Base64!",
                                 good.substr(0, good.size() - 6),
                                 SaveCipher(std::string(32, '7')).Encrypt("<SaveData/>"),
                                 SaveCipher(_key).Encrypt("<SaveData><Normal><AllGold>9</AllGold>"),
                                 SaveCipher(_key).Encrypt("<Saves><Normal><AllGold>9</AllGold></Normal></Saves>"),
                                 SaveCipher(_key).Encrypt("<SaveData/><SaveData><Normal/></SaveData>")};
  const LogCapture log;
  for (const std::string& content : damaged) {
    ReplaceFile(_file, content);
    Restart();
    EXPECT_EQ(FileManager::Gold(), 0);
  }
  std::vector<std::string> kept;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(_file).parent_path())) {
    const fs::path& path = entry.path();
    // The save in use is skipped, so the files left are the copies that were set aside.
    if (path == _file) continue;
    kept.push_back(ReadWholeFile(path));
    EXPECT_TRUE(log.Contains(path.string()));
  }
  // A directory is listed in no fixed order, so the contents are compared as a set. Each damaged
  // text must be there once and unchanged.
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
  // The log names the files, but the key must not appear in it.
  EXPECT_FALSE(log.Contains(_key));

  FileManager::AddGold(40);
  ASSERT_TRUE(FileManager::XmlSave());
  Restart();
  EXPECT_EQ(FileManager::Gold(), 40) << "the fresh save reads back";
}

TEST_F(Save, OneThatCannotBeOpenedIsNotReplaced) {
  const LogCapture log(LogLevel::Error);
  fs::remove(_file);
  fs::create_symlink(_file, _file);  // A loop: not even the superuser can open it.
  Restart();
  FileManager::AddGold(10);
  // Unlike a damaged save, this one is left where it is: saving fails and the link survives. The
  // gold stays in memory, so play can go on.
  EXPECT_FALSE(FileManager::XmlSave());
  EXPECT_TRUE(fs::is_symlink(_file));
  EXPECT_TRUE(log.Contains(_file));
  EXPECT_EQ(FileManager::Gold(), 10);
}

TEST_F(Save, AFailedWriteLeavesTheOldFile) {
  const std::string before = ReadWholeFile(_file);
  const LogCapture log(LogLevel::Error);
  FileManager::AddGold(10);
  // On Linux each write to /dev/full fails as if the disk were full. The save is first written to
  // the .tmp name, so this hits the new text and spares the old file.
  fs::create_symlink("/dev/full", _file + ".tmp");
  EXPECT_FALSE(FileManager::XmlSave());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(ReadWholeFile(_file), before);
  // The link is still under the .tmp name when this call begins, so a retry must not simply write
  // through it again.
  EXPECT_TRUE(FileManager::XmlSave()) << "the next try starts afresh";
}

TEST_F(Save, ValuesThatMakeNoSenseReadAsAbsentAndThoseBeyondTheEndAsTheEnd) {
  for (const char* stored : {"", "many", "3.5", "-4", "12abc", "nan"}) {
    FileManager::WriteInXML_Normal(MyConst::AllGold, stored);
    EXPECT_EQ(FileManager::Gold(), 0) << stored;
    EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::AllGold), 0) << stored;
  }
  // The last text stored by the loop is "nan", which must read as absent and not as a number.
  EXPECT_EQ(FileManager::LoadFloat_Normal(MyConst::AllGold), std::nullopt);
  EXPECT_EQ(FileManager::LoadFloat_Normal("Missing"), std::nullopt);
  // With a highest value of 81, larger numbers read as 81, even one too long for an int, and
  // negative ones as 0.
  for (const auto& [stored, read] : {std::pair{"82", 81}, {"99999999999", 81}, {"81", 81}, {"0", 0}, {"-82", 0}}) {
    FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, stored);
    EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::AlreadyLevel, 81), read) << stored;
  }

  // The first fortune is 7 below INT_MAX, so adding 500 has to stop at the limit instead of
  // wrapping round. The second is beyond the limit before anything is added.
  for (const char* fortune : {"2147483640", "99999999999"}) {
    FileManager::WriteInXML_Normal(MyConst::AllGold, fortune);
    FileManager::AddGold(500);
    EXPECT_EQ(FileManager::Gold(), INT_MAX);
  }
}

}  // namespace
}  // namespace tt
