// The save against real processes that are killed, run out of room or may not write.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/file_manager.h"
#include "core/settings.h"
#include "engine/log.h"
#include "support/game_test.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

class SaveSurvival : public GameTest {
 protected:
  /// Long enough that the file takes several writes.
  static constexpr std::size_t kBallast = 50'000;

  // Every test thus starts from a whole file with one gold in it, the old state that a failed save
  // has to leave behind.
  SaveSurvival() { SaveOneMoreGold(); }

  // The length of the ballast follows the gold: 3 gold go with 50,003 letters. A file that mixed
  // two saves would show a length that does not fit its gold.
  static bool SaveOneMoreGold() {
    FileManager::AddGold(1);
    FileManager::WriteInXML_ADDate("Ballast", std::string(kBallast + FileManager::Gold(), 'x'));
    return FileManager::XmlSave();
  }

  /// The gold of the file, which must be whole.
  int SavedGold() const {
    const LogCapture log(LogLevel::Warning);
    // Loads the file again over what is in memory, so the answer comes from the disk. It also
    // leaves the caller's gold equal to the file's, which the next round of kills counts from.
    FileManager::InitializeData(_dataFolder.Path(), Settings::Get().saveKey);
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
    EXPECT_EQ(FileManager::LoadXML_ADDate("Ballast").size(), kBallast + FileManager::Gold());
    return FileManager::Gold();
  }

  /// `work` gives whether all went as it should.
  static pid_t Fork(const std::function<bool()>& work) {
    const pid_t child = fork();
    // _exit leaves at once, so the child runs neither the rest of the test nor the cleanup that
    // belongs to the parent.
    if (child == 0) _exit(work() ? 0 : 1);
    return child;
  }

  static int StatusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
  }
};

TEST_F(SaveSurvival, AKillWhileSavingLeavesTheOldOrTheNew) {
  constexpr int kKills = 200;
  constexpr int kLongestDelay = 2000;  // microseconds
  for (int round = 0; round < kKills && !HasFailure(); ++round) {
    const int before = FileManager::Gold();
    int saves[2];  // Carries a byte for each save that the child begins.
    ASSERT_EQ(pipe(saves), 0);
    const pid_t child = Fork([&] {
      while (write(saves[1], "s", 1) == 1 && SaveOneMoreGold()) continue;
      return false;
    });
    ASSERT_GT(child, 0);
    // Were the parent to keep its copy of the writing end, the last read loop would never see the
    // end of the pipe.
    close(saves[1]);
    char byte = 0;
    // Waits for the first byte, so the kill cannot come before the child has begun a save.
    int begun = static_cast<int>(read(saves[0], &byte, 1));
    usleep(Random().Int(0, kLongestDelay));
    kill(child, SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(StatusOf(child)));
    while (read(saves[0], &byte, 1) == 1) ++begun;
    close(saves[0]);

    const int kept = SavedGold() - before;
    // The byte goes out before its save, so only the last one is in doubt: of 5 begun, 5 or 4 must
    // be in the file.
    EXPECT_TRUE(kept == begun || kept == begun - 1) << kept << " saves of " << begun;
  }
}

TEST_F(SaveSurvival, ADiskThatFillsHalfwayThroughLosesNothing) {
  const pid_t child = Fork([] {
    const LogCapture log(LogLevel::Error);
    // Half the ballast, so the write breaks off in the middle. The limit holds for the child
    // alone.
    const rlimit room{kBallast / 2, kBallast / 2};
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    return setrlimit(RLIMIT_FSIZE, &room) == 0 && !SaveOneMoreGold() && log.Contains("not saved");
  });
  EXPECT_EQ(StatusOf(child), 0);
  EXPECT_EQ(SavedGold(), 1);
}

TEST_F(SaveSurvival, AReadOnlyFolderIsPlayedFromAndLosesNothing) {
  constexpr uid_t kNobody = 65534;
  const fs::path folder = fs::path(FileManager::CompletePath()).parent_path();
  // Lets another user pass through to the save, which the child must still be able to read.
  fs::permissions(_dataFolder.Path(), fs::perms(0755));
  fs::permissions(FileManager::CompletePath(), fs::perms(0444));
  // With file and folder both read-only, the save can neither be written in place nor replaced by
  // a new file beside it.
  fs::permissions(folder, fs::perms(0555));
  const pid_t child = Fork([this] {
    if (geteuid() == 0 && setuid(kNobody) != 0) return false;  // The superuser may write anywhere.
    const LogCapture log(LogLevel::Error);
    // The order matters: the file loads and counts as kept, then the failed save leaves 2 gold in
    // memory and turns ProgressIsKept false.
    return SavedGold() == 1 && FileManager::ProgressIsKept() && !SaveOneMoreGold() && FileManager::Gold() == 2 &&
           log.Contains("not saved") && !FileManager::ProgressIsKept();
  });
  EXPECT_EQ(StatusOf(child), 0);
  // Gives back the right to write, without which an ordinary user could not empty the folder.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(SavedGold(), 1);
}

}  // namespace
}  // namespace tt
