/*
 * Exercises the save writers through a fake file writer that can be held in mid-write or told to
 * fail, and once through the real atomic one. The fixture and the fake share one state block, so a
 * test can stop a write, hand over more saves, release it and read what was written. Tests that
 * hold a write keep one order: Hold, the first Write, WaitUntilInside, the later saves, LetGo, and
 * only then is a Flush expected to finish. Failures come back through the callback each save
 * carries and are gathered in the fixture under a separate mutex.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "game/save/SaveWriter.h"
#include "game/save/ThreadedSaveWriter.h"
#include "SaveTestRecords.h"
#include "support/TempDir.h"

namespace game {
namespace {

using save_testing::ReadBytes;
using Bytes = std::vector<std::uint8_t>;

// Notes every file it is asked to write; while held, the next write waits inside Replace (as a
// slow disk flush would) until it is let go. `failWith` makes every write fail.
class HeldFileWriter final : public ISaveFileWriter {
 public:
  // Lives apart from the file writer because the save writer under test takes ownership of that
  // object; through the shared_ptr the fixture can still read the results after the writer is
  // gone.
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool inside = false;
    std::vector<Bytes> written;
    std::string failWith;
  };
  explicit HeldFileWriter(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  // The wait gives up the mutex, so the test thread can change `held` or copy `written` while a
  // write is stopped here. A failing write passes the same hold but never enters `written`.
  bool Replace(const std::filesystem::path&, const Bytes& bytes, std::string& error) override {
    std::unique_lock lock(shared_->mutex);
    // Set and announced before the wait, so WaitUntilInside wakes while the write is still held.
    // When nothing is held the predicate is already true and the wait falls straight through.
    shared_->inside = true;
    shared_->changed.notify_all();
    shared_->changed.wait(lock, [this] { return !shared_->held; });
    shared_->inside = false;
    if (!shared_->failWith.empty()) {
      error = shared_->failWith;
      return false;
    }
    shared_->written.push_back(bytes);
    return true;
  }

 private:
  std::shared_ptr<Shared> shared_;
};

class SaveWriterTest : public ::testing::Test {
 protected:
  SaveWriterTest() : shared(std::make_shared<HeldFileWriter::Shared>()) {}

  std::unique_ptr<HeldFileWriter> FileWriter() { return std::make_unique<HeldFileWriter>(shared); }
  // The callback captures the fixture, so the fixture has to outlive the save; the writers are
  // locals of the test bodies and go first. It locks because a threaded writer may report from its
  // own thread.
  SaveWrite Save(Bytes bytes) {
    return {data.Path() / "gameSave.dat", std::move(bytes), [this](const std::string& error) {
              std::lock_guard lock(failuresMutex);
              failures.push_back(error);
            }};
  }
  void Hold() {
    std::lock_guard lock(shared->mutex);
    shared->held = true;
  }
  // Without this step the later saves could arrive before the first one was picked up, and {1}
  // could then be coalesced away.
  void WaitUntilInside() {
    std::unique_lock lock(shared->mutex);
    shared->changed.wait(lock, [this] { return shared->inside; });
  }
  void LetGo() {
    {
      // The flag changes under the lock so that a write just about to wait cannot miss it; the
      // notification follows the unlock, so the woken thread finds the mutex free.
      std::lock_guard lock(shared->mutex);
      shared->held = false;
    }
    shared->changed.notify_all();
  }
  std::vector<Bytes> Written() {
    std::lock_guard lock(shared->mutex);
    return shared->written;
  }

  testing_support::TempDir data;
  std::shared_ptr<HeldFileWriter::Shared> shared;
  std::mutex failuresMutex;
  std::vector<std::string> failures;
};

TEST_F(SaveWriterTest, SavesHandedOverWhileOneIsWrittenAreCoalescedIntoTheNewestAndNeverReordered) {
  ThreadedSaveWriter writer(FileWriter());
  Hold();
  writer.Write(Save({1}));
  WaitUntilInside();  // the first save is on its way to the disk
  writer.Write(Save({2}));
  writer.Write(Save({3}));
  writer.Write(Save({4}));
  // All four calls count as handed over, and none is done while save 1 is held. Once released, two
  // writes settle all four: {1}, then {4}, which stands for 2 and 3 as well, so Done ends at 4.
  EXPECT_EQ(writer.HandedOver(), 4u);
  EXPECT_EQ(writer.Done(), 0u);
  LetGo();
  writer.Flush();
  EXPECT_EQ(Written(), (std::vector<Bytes>{{1}, {4}}));
  EXPECT_EQ(writer.Done(), 4u);
  EXPECT_TRUE(failures.empty());
}

TEST_F(SaveWriterTest, FlushReturnsOnlyOnceEverySaveHandedOverIsWritten) {
  ThreadedSaveWriter writer(FileWriter());
  Hold();
  writer.Write(Save({1}));
  WaitUntilInside();
  writer.Write(Save({2}));
  // Flush blocks while the write is held, so it needs its own thread; called here directly, it
  // would never let the test reach LetGo.
  std::future<void> flushed = std::async(std::launch::async, [&writer] { writer.Flush(); });
  EXPECT_EQ(flushed.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  LetGo();
  flushed.get();
  EXPECT_EQ(Written(), (std::vector<Bytes>{{1}, {2}}));
}

// Each writer behind the interface, over the real atomic file writer: the file holds the newest
// save once flushed, and again once the writer is gone (as at the game's end) without a flush.
TEST_F(SaveWriterTest, EveryWriterLeavesTheNewestSaveInTheFile) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<ISaveWriter>()> make;
  } writers[] = {
      {"threaded", [] { return std::make_unique<ThreadedSaveWriter>(std::make_unique<AtomicSaveFileWriter>()); }},
      {"synchronous", [] { return std::make_unique<SynchronousSaveWriter>(std::make_unique<AtomicSaveFileWriter>()); }},
      {"the build's", [] { return MakeSaveWriter(); }},
  };
  for (const auto& kind : writers) {
    SCOPED_TRACE(kind.name);
    const std::filesystem::path file = data.Path() / "gameSave.dat";
    {
      auto writer = kind.make();
      // The first round writes two bytes and the second one byte, so the rounds cannot be
      // confused, and going from {50, 50} to {100} also shows that no tail of the longer content
      // stays behind.
      for (std::uint8_t i = 1; i <= 50; ++i) writer->Write(Save({i, i}));
      writer->Flush();
      EXPECT_EQ(ReadBytes(file), (Bytes{50, 50}));
      for (std::uint8_t i = 51; i <= 100; ++i) writer->Write(Save({i}));
    }
    EXPECT_EQ(ReadBytes(file), (Bytes{100}));
    EXPECT_FALSE(std::filesystem::exists(AtomicSaveFileWriter::TemporaryPathFor(file)));
  }
  EXPECT_TRUE(failures.empty());
}

TEST_F(SaveWriterTest, AFailedWriteIsReportedWithItsReasonByEveryWriter) {
  // Set before any writer exists, so no other thread can be reading it and no lock is needed.
  shared->failWith = "No space left on device";
  {
    ThreadedSaveWriter threaded(FileWriter());
    threaded.Write(Save({1}));
    // Waits for the threaded writer's report, which fixes the first entry in `failures` before the
    // synchronous writer adds the second.
    threaded.Flush();
  }
  SynchronousSaveWriter synchronous(FileWriter());
  synchronous.Write(Save({2}));
  EXPECT_EQ(failures, (std::vector<std::string>{"No space left on device", "No space left on device"}));
  EXPECT_TRUE(Written().empty());
}

}  // namespace
}  // namespace game
