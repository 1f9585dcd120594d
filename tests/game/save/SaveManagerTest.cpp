#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "BuildSettings.h"
#include "engine/platform/Log.h"
#include "game/config/RemoteConfigManager.h"
#include "game/save/FirstPlayState.h"
#include "game/save/GameSaveJson.h"
#include "game/save/Rijndael.h"
#include "game/save/SaveManager.h"
#include "game/save/UnreadableSaveCopies.h"
#include "SaveTestRecords.h"
#include "support/TempDir.h"

namespace game {
namespace {

using engine::LogLevel;
using save_testing::BytesOf;
using save_testing::EveryMemberSet;
using save_testing::ReadBytes;
using save_testing::WriteBytes;

// Remote configuration with only the "basic" document's start balance set.
class StartCurrencyConfig final : public IRemoteConfigManager {
 public:
  explicit StartCurrencyConfig(int startCurrency) {
    std::string error;
    basic_ = *BasicRemoteData::Parse(
        {{"StartCurrency", startCurrency}, {"SpinCost", 0}, {"RewardAdCurrencyValue", 0},
         {"RewardAfterFinishPart", 0}, {"NextRefillTimeInSeconds", 0.0}, {"MaxCoinsFromEnergy", 0},
         {"RefillCoinReward", 0}},
        error);
  }
  const BasicRemoteData& GetBasicRemoteData() const override { return basic_; }
  const ChestsRemoteData& Chests() const override { return chests_; }
  const CoinsRemoteData& Coins() const override { return coins_; }
  const SlotResultsRemoteData& SlotResults() const override { return slotResults_; }
  const SlotItemRandomRemoteData& SlotItemsRandom() const override { return slotItems_; }
  const StorageTransferChestData& GetStorageTransferChestData() const override { return transfer_; }
  const TransferPiecesToRewardData& GetTransferPiecesToRewardData() const override { return pieces_; }
  const PrivacyPolicyData& GetPrivacyPolicyData() const override { return privacy_; }
  const std::vector<SelfExclusionData>& SelfExcludedPlayers() const override { return excluded_; }
  const AdsRemoteData& GetAdsRemoteData() const override { return ads_; }

 private:
  BasicRemoteData basic_;
  ChestsRemoteData chests_;
  CoinsRemoteData coins_;
  SlotResultsRemoteData slotResults_;
  SlotItemRandomRemoteData slotItems_;
  StorageTransferChestData transfer_;
  TransferPiecesToRewardData pieces_;
  PrivacyPolicyData privacy_;
  std::vector<SelfExclusionData> excluded_;
  AdsRemoteData ads_;
};

// A saveable that notes its turn and, like a real manager, copies a value into the record.
class NotingSaveable final : public ISaveable {
 public:
  NotingSaveable(std::string name, std::vector<std::string>& turns, std::function<void()> copyState = {})
      : name_(std::move(name)), turns_(turns), copyState_(std::move(copyState)) {}
  void Save() override {
    turns_.push_back(name_);
    if (copyState_) copyState_();
  }

 private:
  std::string name_;
  std::vector<std::string>& turns_;
  std::function<void()> copyState_;
};

class SaveManagerTest : public ::testing::Test {
 protected:
  std::unique_ptr<SaveManager> LoadedManager() {
    auto manager = std::make_unique<SaveManager>(data.Path());
    manager->Init(nullptr);
    manager->Load({}).Result();
    return manager;
  }

  // A saved file holding `save`, written as the game writes it.
  void WriteSave(const GameSave& save) {
    auto manager = LoadedManager();
    manager->CurrentSave() = save;
    manager->SetManagersToSave({});
    manager->Save();
    manager->Flush();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
  }

  std::filesystem::path SavePath() const { return data.Path() / "gameSave.dat"; }

  static GameSave FirstPlay() {
    GameSave save;
    SetUpFirstGamePlay(save);
    return save;
  }

  testing_support::TempDir data;
};

TEST_F(SaveManagerTest, WithoutASaveFileLoadStartsAFirstPlayAndWritesNothing) {
  SaveManager manager(data.Path());
  manager.Init(nullptr);
  EXPECT_FALSE(manager.IsInit());
  auto load = manager.Load({});
  EXPECT_TRUE(load.IsCompletedSuccessfully());  // at once, without a frame
  EXPECT_TRUE(manager.IsInit());
  EXPECT_EQ(manager.CurrentSave(), FirstPlay());
  EXPECT_EQ(manager.SavePath(), SavePath());
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveManagerTest, ASavedRecordLoadsBackWithEveryMember) {
  WriteSave(EveryMemberSet());
  EXPECT_EQ(LoadedManager()->CurrentSave(), EveryMemberSet());
}

TEST_F(SaveManagerTest, TheFileIsTheCipheredIndentedJsonOfTheRecord) {
  WriteSave(EveryMemberSet());
  Rijndael cipher;
  EXPECT_EQ(cipher.Decrypt(ReadBytes(SavePath())), WriteGameSaveJson(EveryMemberSet()));
}

TEST_F(SaveManagerTest, AnUnreadableFileStartsAFirstPlayWithOneErrorLine) {
  Rijndael foreign("AnotherGameEntirelyKey0123456789", build_settings::kSaveIv);
  Rijndael ours;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int cipherErrorLines;  // lines beginning "Error: "
    int errorLines;        // error-level lines in all
  };
  const Case cases[] = {
      // A cleared save is no save: nothing is deciphered, nothing is wrong.
      {"0 bytes", {}, 0, 0},
      {"another key", *foreign.Encrypt(WriteGameSaveJson(EveryMemberSet())), 1, 1},
      {"plain text, not ciphered", BytesOf("{\"gameCount\": 3}\n"), 1, 1},
      {"ciphered, not JSON", *ours.Encrypt("gameCount = 3"), 0, 1},
      {"ciphered JSON, not a record", *ours.Encrypt("[\"gameCount\", 3]"), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(SavePath(), c.bytes);
    const std::size_t copiesBefore = UnreadableCopiesOf(SavePath()).size();
    engine::ScopedLogCapture log;
    auto manager = LoadedManager();
    EXPECT_TRUE(manager->IsInit());
    EXPECT_EQ(manager->CurrentSave(), FirstPlay());
    int cipherErrors = 0;
    for (const auto& line : log->Lines()) {
      if (line.level == LogLevel::Error && line.message.starts_with("Error: ")) ++cipherErrors;
    }
    EXPECT_EQ(cipherErrors, c.cipherErrorLines);
    EXPECT_EQ(log->Count(LogLevel::Error), c.errorLines);

    // What could not be read is kept beside the save, so progress can still be recovered.
    const std::vector<std::filesystem::path> copies = UnreadableCopiesOf(SavePath());
    if (c.bytes.empty()) {
      EXPECT_EQ(copies.size(), copiesBefore);
    } else {
      ASSERT_EQ(copies.size(), copiesBefore + 1);
      EXPECT_EQ(ReadBytes(copies.back()), c.bytes);
    }
    EXPECT_FALSE(manager->IsSavingDisabled());

    // The bad file is replaced by the next save.
    manager->SetManagersToSave({});
    manager->Save();
    manager->Flush();
    EXPECT_EQ(LoadedManager()->CurrentSave(), FirstPlay());
  }
}

TEST_F(SaveManagerTest, ClearSaveLeavesAnEmptyFileAndTheNextLaunchStartsAfresh) {
  WriteSave(EveryMemberSet());
  SaveManager::ClearSave(data.Path());
  EXPECT_EQ(std::filesystem::file_size(SavePath()), 0u);
  EXPECT_EQ(LoadedManager()->CurrentSave(), FirstPlay());
}

TEST_F(SaveManagerTest, SaveAsksEachSaveableInTurnThenWritesWhatTheyCopied) {
  auto manager = LoadedManager();
  std::vector<std::string> turns;
  GameSave& record = manager->CurrentSave();
  NotingSaveable currency("Currency", turns, [&] { record.basicCurrency = 640; });
  NotingSaveable pictures("PictureCollection", turns, [&] { record.pictureStates = {{"gemini", {}}}; });
  NotingSaveable storage("Storage", turns, [&] { record.unlockedElements.push_back("coin_2"); });
  NotingSaveable tutorial("Tutorial", turns, [&] { record.isBaseTutorialCompleted = true; });
  manager->SetManagersToSave({&currency, &pictures, &storage, &tutorial});

  manager->Save();

  manager->Flush();
  EXPECT_THAT(turns, ::testing::ElementsAre("Currency", "PictureCollection", "Storage", "Tutorial"));
  const GameSave reloaded = LoadedManager()->CurrentSave();
  EXPECT_EQ(reloaded.basicCurrency, 640);
  EXPECT_EQ(reloaded.pictureStates.size(), 1u);
  EXPECT_EQ(reloaded.unlockedElements, std::vector<std::string>{"coin_2"});
  EXPECT_TRUE(reloaded.isBaseTutorialCompleted);
}

TEST_F(SaveManagerTest, NothingIsWrittenBeforeTheSaveableListIsHandedOver) {
  auto manager = LoadedManager();
  manager->CurrentSave().basicCurrency = 99;
  manager->Save();
  manager->Flush();
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveManagerTest, WhileSavingIsHeldOffTheFileStaysAsItWas) {
  WriteSave(EveryMemberSet());
  const auto before = ReadBytes(SavePath());
  auto manager = LoadedManager();
  std::vector<std::string> turns;
  NotingSaveable currency("Currency", turns, [&] { manager->CurrentSave().basicCurrency = 1; });
  manager->SetManagersToSave({&currency});

  manager->CanSave(false);
  manager->CurrentSave().gameCount = 100;
  manager->Save();
  manager->Flush();
  EXPECT_EQ(ReadBytes(SavePath()), before);
  EXPECT_TRUE(turns.empty());  // not even the managers are asked

  manager->CanSave(true);
  manager->Save();
  manager->Flush();
  const GameSave reloaded = LoadedManager()->CurrentSave();
  EXPECT_EQ(reloaded.gameCount, 100);
  EXPECT_EQ(reloaded.basicCurrency, 1);
}

TEST_F(SaveManagerTest, ASaveableThatFailsEndsTheSaveWithoutWriting) {
  WriteSave(EveryMemberSet());
  const auto before = ReadBytes(SavePath());
  auto manager = LoadedManager();
  std::vector<std::string> turns;
  NotingSaveable currency("Currency", turns);
  NotingSaveable broken("PictureCollection", turns, [] { throw std::runtime_error("picture state torn"); });
  NotingSaveable storage("Storage", turns);
  manager->SetManagersToSave({&currency, &broken, &storage});
  manager->CurrentSave().gameCount = 55;

  engine::ScopedLogCapture log;
  manager->Save();
  manager->Flush();
  EXPECT_THAT(turns, ::testing::ElementsAre("Currency", "PictureCollection"));
  EXPECT_EQ(ReadBytes(SavePath()), before);
  EXPECT_EQ(log->Count(LogLevel::Error, "picture state torn"), 1);
}

TEST_F(SaveManagerTest, AMissingDataFolderIsCreatedOnSave) {
  const auto folder = data.Path() / "not" / "yet" / "there";
  SaveManager manager(folder);
  manager.Init(nullptr);
  manager.Load({}).Result();
  manager.SetManagersToSave({});
  manager.Save();
  manager.Flush();
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "gameSave.dat"));
}

TEST_F(SaveManagerTest, TheFirstLaunchGetsTheStartBalanceAndEveryLaunchIsCounted) {
  StartCurrencyConfig config(750);
  {
    SaveManager first(data.Path());
    first.Init(&config);
    first.Load({}).Result();
    EXPECT_EQ(first.CurrentSave().basicCurrency, 0);  // not before the late step
    first.ResolveDependencies();
    EXPECT_EQ(first.CurrentSave().basicCurrency, 750);
    EXPECT_EQ(first.CurrentSave().gameCount, 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));  // resolving writes nothing
    first.CurrentSave().basicCurrency = 37;
    first.SetManagersToSave({});
    first.Save();
    first.Flush();
  }
  SaveManager later(data.Path());
  later.Init(&config);
  later.Load({}).Result();
  later.ResolveDependencies();
  EXPECT_EQ(later.CurrentSave().basicCurrency, 37);
  EXPECT_EQ(later.CurrentSave().gameCount, 2);
}

TEST_F(SaveManagerTest, ANegativeStartBalanceGivesTheBuiltInOne) {
  StartCurrencyConfig config(-300);
  engine::ScopedLogCapture log;
  SaveManager first(data.Path());
  first.Init(&config);
  first.Load({}).Result();
  first.ResolveDependencies();
  EXPECT_EQ(first.CurrentSave().basicCurrency, 500);
  EXPECT_EQ(log->Count(LogLevel::Error, "[SaveManager] StartCurrency is -300 coins"), 1);
}

TEST_F(SaveManagerTest, WithoutRemoteConfigurationTheFirstBalanceStaysAndIsLogged) {
  auto manager = LoadedManager();
  engine::ScopedLogCapture log;
  manager->ResolveDependencies();
  EXPECT_EQ(manager->CurrentSave().basicCurrency, 0);
  EXPECT_EQ(manager->CurrentSave().gameCount, 1);
  EXPECT_EQ(log->Count(LogLevel::Error, "[SaveManager] "), 1);
}

// A launch count at the largest value the record holds stays there instead of turning negative.
TEST_F(SaveManagerTest, TheLaunchCountStopsAtItsLargestValue) {
  GameSave save = EveryMemberSet();
  save.gameCount = std::numeric_limits<int>::max();
  WriteSave(save);
  auto manager = LoadedManager();
  manager->ResolveDependencies();
  EXPECT_EQ(manager->CurrentSave().gameCount, std::numeric_limits<int>::max());
  manager->SetManagersToSave({});
  manager->Save();
  manager->Flush();
  EXPECT_EQ(LoadedManager()->CurrentSave().gameCount, std::numeric_limits<int>::max());
}

// A record grown past what the reader takes (a catalogue with an enormous grid, say) would make
// every later launch refuse the file and start a first play: it is not written, the last save
// stays, and the player is told that saving failed.
TEST_F(SaveManagerTest, ASaveTooBigForItsReaderIsNeverWrittenOverTheLastSave) {
  WriteSave(EveryMemberSet());
  const auto lastSave = ReadBytes(SavePath());
  auto manager = LoadedManager();
  manager->SetManagersToSave({});
  const std::string level(1000, 'x');
  for (std::size_t bytes = 0; bytes <= SaveManager::kMaxSaveFileBytes; bytes += level.size())
    manager->CurrentSave().unlockedElements.push_back(level);
  engine::ScopedLogCapture log;
  manager->Save();
  manager->Flush();
  EXPECT_EQ(log->Count(LogLevel::Error, "more than a save may have (4194304); the file is left as it was"), 1);
  EXPECT_EQ(ReadBytes(SavePath()), lastSave);
  EXPECT_EQ(LoadedManager()->CurrentSave(), EveryMemberSet());
  EXPECT_EQ(manager->SaveFailedNotice(), SaveManager::kSaveFailedNotice);

  // Once it fits again, it is written.
  manager->CurrentSave().unlockedElements.resize(3);
  manager->Save();
  manager->Flush();
  EXPECT_EQ(LoadedManager()->CurrentSave().unlockedElements, manager->CurrentSave().unlockedElements);
}

// A disk that refuses the file (full, read-only): every failed save says why in the log, the old
// file stays, and the notice for the player is there from the first failure on.
TEST_F(SaveManagerTest, ASaveTheDiskRefusesIsLoggedAndLeavesANoticeForThePlayer) {
  class FullDisk final : public ISaveFileWriter {
   public:
    bool Replace(const std::filesystem::path&, const std::vector<std::uint8_t>&, std::string& error) override {
      error = "cannot write gameSave.dat.tmp: No space left on device";
      return false;
    }
  };
  WriteSave(EveryMemberSet());
  const auto lastSave = ReadBytes(SavePath());
  SaveManager manager(data.Path(), std::make_unique<FullDisk>());
  manager.Init(nullptr);
  manager.Load({}).Result();
  manager.SetManagersToSave({});
  EXPECT_EQ(manager.SaveFailedNotice(), "");
  engine::ScopedLogCapture log;
  for (int save = 0; save < 3; ++save) {
    manager.CurrentSave().basicCurrency = save;
    manager.Save();
    manager.Flush();
  }
  EXPECT_EQ(log->Count(LogLevel::Error, "[SaveManager] the save was not written (cannot write gameSave.dat.tmp: No "
                                        "space left on device); the file is left as it was"),
            3);
  EXPECT_EQ(manager.SaveFailedNotice(), SaveManager::kSaveFailedNotice);
  EXPECT_EQ(ReadBytes(SavePath()), lastSave);
}

// Each unreadable save gets a copy of its own, named by the moment it was kept (a second one in
// the same second numbered after it), so a second bad save never replaces the first copy; of more
// than five copies the oldest go.
TEST_F(SaveManagerTest, EveryUnreadableSaveIsKeptUnderItsOwnNameAndOnlyTheNewestFive) {
  engine::ManualTimeSource time;  // 2026-01-01T00:00:00Z
  const double secondsAfterStart[] = {0, 0, 1, 60, 3600, 86'400, 86'401};
  for (std::size_t i = 0; i < std::size(secondsAfterStart); ++i) {
    time.Set(engine::FromUnixSeconds(1'767'225'600 + secondsAfterStart[i]));
    WriteBytes(SavePath(), BytesOf("broken save " + std::to_string(i)));
    SaveManager manager(data.Path(), &time);
    manager.Init(nullptr);
    manager.Load({}).Result();
    EXPECT_FALSE(manager.IsSavingDisabled());
  }

  const std::vector<std::filesystem::path> copies = UnreadableCopiesOf(SavePath());
  std::vector<std::string> names;
  for (const auto& copy : copies) names.push_back(copy.filename().string());
  EXPECT_THAT(names, ::testing::ElementsAre("gameSave.dat.unreadable-20260101T000001Z",
                                            "gameSave.dat.unreadable-20260101T000100Z",
                                            "gameSave.dat.unreadable-20260101T010000Z",
                                            "gameSave.dat.unreadable-20260102T000000Z",
                                            "gameSave.dat.unreadable-20260102T000001Z"));
  for (std::size_t i = 0; i < copies.size(); ++i) {
    EXPECT_EQ(ReadBytes(copies[i]), BytesOf("broken save " + std::to_string(i + 2)));
  }
}

TEST_F(SaveManagerTest, TwoUnreadableSavesInOneSecondKeepTwoCopies) {
  engine::ManualTimeSource time;
  for (const char* text : {"first", "second"}) {
    WriteBytes(SavePath(), BytesOf(text));
    SaveManager manager(data.Path(), &time);
    manager.Init(nullptr);
    manager.Load({}).Result();
  }
  const std::vector<std::filesystem::path> copies = UnreadableCopiesOf(SavePath());
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].filename(), "gameSave.dat.unreadable-20260101T000000Z");
  EXPECT_EQ(copies[1].filename(), "gameSave.dat.unreadable-20260101T000000Z-01");
  EXPECT_EQ(ReadBytes(copies[0]), BytesOf("first"));
  EXPECT_EQ(ReadBytes(copies[1]), BytesOf("second"));
}

// A file over the size limit is refused before it is read or deciphered, even when it holds a
// good record: it is kept aside like any unreadable save, and the first play saves as usual.
TEST_F(SaveManagerTest, ASaveOverTheSizeLimitIsKeptAsideWithoutBeingRead) {
  Rijndael cipher;
  const std::string json = WriteGameSaveJson(EveryMemberSet());
  const struct {
    const char* what;
    std::size_t plainBytes;  // padded with trailing spaces, which JSON allows
    bool loads;
  } cases[] = {
      {"exactly at the limit", SaveManager::kMaxSaveFileBytes - 16, true},  // PKCS#7 adds a block
      {"one block over", SaveManager::kMaxSaveFileBytes, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string padded = json;
    padded.resize(c.plainBytes, ' ');
    const std::vector<std::uint8_t> bytes = *cipher.Encrypt(padded);
    WriteBytes(SavePath(), bytes);
    engine::ScopedLogCapture log;
    auto manager = LoadedManager();
    EXPECT_EQ(manager->CurrentSave(), c.loads ? EveryMemberSet() : FirstPlay());
    EXPECT_FALSE(manager->IsSavingDisabled());
    EXPECT_EQ(log->Count(LogLevel::Error, "more than any save"), c.loads ? 0 : 1);
    EXPECT_EQ(log->Count(LogLevel::Error, "Error: "), 0) << "nothing was deciphered";
    if (!c.loads) {
      ASSERT_EQ(UnreadableCopiesOf(SavePath()).size(), 1u);
      EXPECT_EQ(ReadBytes(UnreadableCopiesOf(SavePath())[0]), bytes);
    }
  }
}

// A save that is there but can be neither read nor copied aside is never written over: the run
// plays without saving, says why, and the next launch that can read it finds the progress intact.
class UnopenableSaveTest : public SaveManagerTest {
 protected:
  // Loads over the unopenable save, plays and saves; the save must be left as it was.
  void ExpectNothingWrittenOver(const std::function<void()>& checkUntouched) {
    engine::ScopedLogCapture log;
    auto manager = LoadedManager();
    EXPECT_TRUE(manager->IsInit());
    EXPECT_EQ(manager->CurrentSave(), FirstPlay());
    EXPECT_TRUE(manager->IsSavingDisabled());
    EXPECT_EQ(manager->SavingDisabledReason(), SaveManager::kSavingDisabledReason);
    EXPECT_EQ(log->Count(LogLevel::Error, "[SaveManager] the save at " + SavePath().string() +
                                              " can be neither read nor copied aside"),
              1);
    EXPECT_TRUE(UnreadableCopiesOf(SavePath()).empty());

    std::vector<std::string> turns;
    NotingSaveable currency("Currency", turns, [&] { manager->CurrentSave().basicCurrency = 3; });
    manager->SetManagersToSave({&currency});
    manager->CanSave(true);
    manager->Save();
    manager->Flush();
    checkUntouched();
    EXPECT_FALSE(std::filesystem::exists(AtomicSaveFileWriter::TemporaryPathFor(SavePath())));
  }
};

TEST_F(UnopenableSaveTest, ASaveWithoutReadPermissionIsNeverWrittenOver) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  GameSave played = EveryMemberSet();
  played.gameCount = 365;
  WriteSave(played);
  const std::vector<std::uint8_t> before = ReadBytes(SavePath());
  ASSERT_EQ(::chmod(SavePath().c_str(), 0), 0);

  ExpectNothingWrittenOver([&] {
    ASSERT_EQ(::chmod(SavePath().c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_EQ(ReadBytes(SavePath()), before);
  });
  EXPECT_EQ(LoadedManager()->CurrentSave().gameCount, 365);
}

TEST_F(UnopenableSaveTest, AFolderInThePlaceOfTheSaveIsNeverWrittenOver) {
  std::filesystem::create_directory(SavePath());
  WriteBytes(SavePath() / "belongs-to-someone", BytesOf("kept"));

  ExpectNothingWrittenOver([&] {
    EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
    EXPECT_EQ(ReadBytes(SavePath() / "belongs-to-someone"), BytesOf("kept"));
  });
}

TEST_F(SaveManagerTest, AReadableOrMissingSaveLeavesSavingOn) {
  auto first = LoadedManager();
  EXPECT_FALSE(first->IsSavingDisabled());
  EXPECT_EQ(first->SavingDisabledReason(), "");
  WriteSave(EveryMemberSet());
  EXPECT_FALSE(LoadedManager()->IsSavingDisabled());
}

}  // namespace
}  // namespace game
