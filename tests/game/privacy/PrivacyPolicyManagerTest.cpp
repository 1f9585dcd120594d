// Consent: applied to analytics and then to the ads manager at load and on each change, kept in
// the save file, "privacy_policy_accepted" once per acceptance; the privacy links; the device id.
#include <gtest/gtest.h>

#include <cstdlib>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DeviceId.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsTestDoubles.h"
#include "game/privacy/PrivacyPolicyManager.h"
#include "game/privacy/PrivacyTestDoubles.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "sdk/analytics/RecordingAnalyticsService.h"
#include "support/TempDir.h"
#include "support/game/SaveOnDisk.h"

namespace game {
namespace {

using privacy_test::RecordingAdsManager;
using privacy_test::ServedRemoteConfig;

// Reads the flag back through the data folder instead of asking CurrentSave(), so a test that uses
// it fails when consent was changed in memory but never written.
bool AcceptedInSaveFile(const std::filesystem::path& dataFolder, SaveManager& writing) {
  return testing_support::SaveOnDisk(dataFolder, &writing).isPrivacyPolicyAccepted;
}

// Keeps the order of logging, which lets a test compare the whole sequence of events and so catch
// extra, missing and swapped ones at once.
std::vector<std::string> Names(const std::vector<sdk::RecordingAnalyticsService::LoggedEvent>& events) {
  std::vector<std::string> names;
  for (const auto& event : events) names.push_back(event.name);
  return names;
}

// The managers the privacy manager is wired to at boot, with the real analytics manager and save
// manager on a fresh data folder, and the ad manager and the browser replaced by recorders.
class PrivacyPolicyManagerTest : public ::testing::Test {
 protected:
  // The save has to be loaded before a test touches CurrentSave() or a privacy manager reads the
  // stored consent, so the constructor waits for the load with Result().
  PrivacyPolicyManagerTest() {
    save_.Init(nullptr);
    save_.Load({}).Result();
    save_.SetManagersToSave({});
    // The line break belongs to the file and not to the id: the device id test expects the id
    // computed from the text without it.
    std::ofstream(machineIdFile_) << "machine-for-privacy-tests\n";
    // Whenever the ads manager hears of consent, note whether analytics collection is already on.
    ads_.onUpdatePolicyAgreement = [this](bool) { collectionWhenAdsTold_.push_back(service_.IsAnalyticsCollectionEnabled()); };
  }

  // Builds and initialises a manager but does not load it, so consent reaches analytics and ads
  // when the test calls Load. Set pagesFolder_ before the call, because its value is copied into
  // the platform here. Each call also replaces remoteConfig_ and destroys the previous one, to
  // which an earlier manager was given a pointer, so don't use an earlier manager after making a
  // new one.
  std::unique_ptr<PrivacyPolicyManager> MakeManager(const std::vector<std::pair<std::string, std::string>>& documents = {}) {
    remoteConfig_ = std::make_unique<ServedRemoteConfig>(documents);
    PrivacyPolicyManager::Platform platform;
    platform.machineIdPath = machineIdFile_;
    platform.pagesFolder = pagesFolder_;
    // The launcher records the command before it answers, so a failed start still shows up in
    // launched_. It reads launcherStarts_ at the moment of the launch, which lets a test change
    // the answer after the manager exists.
    platform.launcher = [this](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      return launcherStarts_;
    };
    auto manager = std::make_unique<PrivacyPolicyManager>(data_.Path(), platform);
    manager->Init(&remoteConfig_->manager, &analytics_, &save_, &ads_);
    return manager;
  }

  // The state after a boot of a player without consent: the cloud services are ready and the
  // analytics manager has the save, so events wait only for consent.
  void OpenGameWithoutConsent() {
    cloud_.BecomeReady();
    analytics_.ResolveDependencies(&save_);
  }

  // The order of these members matters, since they are constructed from top to bottom:
  // machineIdFile_ needs machine_, save_ needs data_, and analytics_ takes references to service_
  // and cloud_.
  testing_support::TempDir data_;
  testing_support::TempDir machine_;
  std::filesystem::path machineIdFile_ = machine_.Path() / "machine-id";
  SaveManager save_{data_.Path()};
  sdk::RecordingAnalyticsService service_;
  analytics_test::FakeCloudServices cloud_;
  AnalyticsManager analytics_{service_, cloud_};
  RecordingAdsManager ads_;
  // One entry for each time the ads manager was told of consent, holding the state of analytics
  // collection at that moment.
  std::vector<bool> collectionWhenAdsTold_;
  std::unique_ptr<ServedRemoteConfig> remoteConfig_;
  std::vector<std::vector<std::string>> launched_;
  bool launcherStarts_ = true;
  std::filesystem::path pagesFolder_;  // the game's own pages; none unless a test gives them
};

TEST_F(PrivacyPolicyManagerTest, LoadAppliesTheStoredConsentToAnalyticsAndThenToTheAdsManager) {
  for (bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "consent stored" : "no consent stored");
    // Sets the flag in the loaded save directly, without AcceptPolicy, so what follows is the work
    // of Load alone.
    save_.CurrentSave().isPrivacyPolicyAccepted = stored;
    // The recorders belong to the fixture and outlive the manager of one round, so they are
    // cleared before the next.
    ads_.agreements.clear();
    collectionWhenAdsTold_.clear();
    auto manager = MakeManager();

    auto load = manager->Load({});
    ASSERT_TRUE(load.IsCompletedSuccessfully());

    EXPECT_EQ(manager->IsPrivacyAccepted(), stored);
    EXPECT_EQ(service_.IsAnalyticsCollectionEnabled(), stored);
    EXPECT_EQ(ads_.agreements, std::vector<bool>{stored});
    // The round with stored consent proves the order. Collection is still off from the round
    // before, so an ads manager told too early would have noted false here.
    EXPECT_EQ(collectionWhenAdsTold_, std::vector<bool>{stored}) << "analytics is switched before the ads are told";
  }
}

TEST_F(PrivacyPolicyManagerTest, AcceptingFlushesTheQueueSavesAndSendsTheAcceptedEventOnce) {
  auto manager = MakeManager();
  // This load finds no consent and accounts for the leading false in the agreements checked
  // further down.
  manager->Load({}).Result();
  OpenGameWithoutConsent();
  // This event and the loading step below are raised before consent, so both have to be held back
  // and keep their order.
  manager->PolicyShown();
  LoadingAnalyticParameters step;
  step.StepName = "Init end";
  analytics_.GetLoadingAnalytics().SendLoadingStepEvent(step);
  ASSERT_TRUE(service_.Events().empty()) << "without consent events wait in the queue";

  manager->AcceptPolicy();

  EXPECT_TRUE(manager->IsPrivacyAccepted());
  EXPECT_TRUE(AcceptedInSaveFile(data_.Path(), save_)) << "consent is saved at once";
  // The false comes from Load and the true from AcceptPolicy; a third entry would mean that one
  // change was announced twice.
  EXPECT_EQ(ads_.agreements, (std::vector<bool>{false, true}));
  EXPECT_EQ(collectionWhenAdsTold_.back(), true);
  const auto& events = service_.Events();
  EXPECT_EQ(Names(events), (std::vector<std::string>{"privacy_policy_shown", "loading_step", "privacy_policy_accepted"}))
      << "the queue in order, then the acceptance";
  // Collection must be switched on before the queue is flushed, otherwise the waiting events would
  // reach the service while it is not collecting.
  for (const auto& event : events) EXPECT_TRUE(event.collected) << event.name;
  ASSERT_EQ(events.size(), 3u);
  // Events 0 and 2 are the bare policy events. Event 1 is the loading step, which was sent with a
  // StepName, so it is left out of this check.
  EXPECT_FALSE(events[0].withParameters);
  EXPECT_FALSE(events[2].withParameters);
  EXPECT_TRUE(analytics_.EventsToSend().empty());
}

TEST_F(PrivacyPolicyManagerTest, RefusingLaterSendsNoEventAndWithdrawsConsentFromAnalyticsAndAds) {
  auto manager = MakeManager();
  manager->Load({}).Result();
  OpenGameWithoutConsent();
  manager->AcceptPolicy();
  // Counted after the acceptance, so that the comparison below covers the refusal and nothing
  // else.
  const std::size_t eventsAfterAccepting = service_.Events().size();

  manager->UnacceptPolicy();

  EXPECT_FALSE(manager->IsPrivacyAccepted());
  EXPECT_FALSE(AcceptedInSaveFile(data_.Path(), save_));
  EXPECT_FALSE(service_.IsAnalyticsCollectionEnabled());
  // The ads manager turns a refusal into "do_not_sell" = "True" and a cleared consent flag.
  EXPECT_EQ(ads_.agreements, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(collectionWhenAdsTold_.back(), false);
  EXPECT_EQ(service_.Events().size(), eventsAfterAccepting) << "refusing sends nothing";

  // And back: each acceptance sends its own event.
  manager->AcceptPolicy();
  EXPECT_TRUE(AcceptedInSaveFile(data_.Path(), save_));
  int accepted = 0;
  // The comparison adds 1 for a matching name and 0 for others, so the sum is the number of
  // acceptances: one from before the refusal and one from after it.
  for (const auto& event : service_.Events()) accepted += event.name == "privacy_policy_accepted";
  EXPECT_EQ(accepted, 2);
}

TEST_F(PrivacyPolicyManagerTest, EachLinkOpensItsAddressFromThePrivacyDocumentInTheBrowser) {
  auto manager = MakeManager({{"privacy_policy",
                               R"({"PrivacyNoticeLink": "https://starspin.test/privacy",
                                   "TermsOfService": "http://starspin.test/terms?lang=en",
                                   "ResponsiblePlay": "https://help.starspin.test/play"})"}});
  manager->OpenPrivacyPolicy();
  manager->OpenTermsAndConditions();
  manager->OpenResponsiblePlay();
  // The address travels as a single argument of its own, so characters such as ? and = arrive
  // unchanged. The order of the list also shows that each method picked its own field of the
  // document.
  EXPECT_EQ(launched_, (std::vector<std::vector<std::string>>{
                           {"xdg-open", "https://starspin.test/privacy"},
                           {"xdg-open", "http://starspin.test/terms?lang=en"},
                           {"xdg-open", "https://help.starspin.test/play"}}));
}

TEST_F(PrivacyPolicyManagerTest, LinksThatAreNotWebAddressesOrThatFailToOpenAreReportedAndNothingElseHappens) {
  // The raw string needs the json delimiter because the script address contains a closing bracket
  // followed by a quote, which would end a plain raw string early. The third address has an
  // accepted scheme but a space in it, and is refused as well.
  auto manager = MakeManager({{"privacy_policy", R"json({"PrivacyNoticeLink": "file:///etc/passwd",
                                                         "TermsOfService": "javascript:alert(1)",
                                                         "ResponsiblePlay": "https://starspin.test/a b"})json"}});
  engine::ScopedLogCapture log;
  manager->OpenPrivacyPolicy();
  manager->OpenTermsAndConditions();
  manager->OpenResponsiblePlay();
  EXPECT_TRUE(launched_.empty()) << "only http and https addresses reach the opener";
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[PrivacyPolicyManager] The privacy notice link could not be opened"), 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[PrivacyPolicyManager] The terms of service link could not be opened"), 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[PrivacyPolicyManager] The responsible play link could not be opened"), 1);

  // The second manager gets a good address, so the failure below can come from the launcher and
  // from nothing before it.
  auto working = MakeManager({{"privacy_policy", R"({"PrivacyNoticeLink": "https://starspin.test/privacy"})"}});
  launcherStarts_ = false;
  working->OpenPrivacyPolicy();
  // The opener was tried exactly once: a failed start is neither repeated nor replaced by another
  // command.
  EXPECT_EQ(launched_.size(), 1u);
  // The capture is still the one from above, so the count is 1 for the refused address plus 1 for
  // the failed start.
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[PrivacyPolicyManager] The privacy notice link could not be opened"), 2);
}

TEST_F(PrivacyPolicyManagerTest, LinksTheDocumentLeavesOutOpenTheGamesOwnPages) {
  const char* content = std::getenv("STARSPIN_CONTENT_DIR");
  // Stops the test here when the variable is not set, because building a path from a null pointer
  // is undefined.
  ASSERT_NE(content, nullptr);
  pagesFolder_ = std::filesystem::path(content) / "pages";
  const std::string privacy = engine::FileUrl(pagesFolder_ / "privacy.html");
  const std::string terms = engine::FileUrl(pagesFolder_ / "terms.html");
  const std::string responsible = engine::FileUrl(pagesFolder_ / "responsible-play.html");
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> documents;
    std::vector<std::string> opened;  // privacy, terms, responsible play
  };
  // The second case shows that the fallback is chosen link by link: a document with one address
  // replaces the terms page and leaves the other two links on the game's own pages.
  const Case cases[] = {
      {"no document", {}, {privacy, terms, responsible}},
      {"a document with one address",
       {{"privacy_policy", R"({"TermsOfService": "https://starspin.test/terms"})"}},
       {privacy, "https://starspin.test/terms", responsible}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    launched_.clear();
    auto manager = MakeManager(c.documents);
    engine::ScopedLogCapture log;
    manager->OpenPrivacyPolicy();
    manager->OpenTermsAndConditions();
    manager->OpenResponsiblePlay();
    // An assertion and not an expectation, since the loop below indexes three entries.
    ASSERT_EQ(launched_.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(launched_[i], (std::vector<std::string>{"xdg-open", c.opened[i]}));
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
  }
}

TEST_F(PrivacyPolicyManagerTest, AMissingOwnPageWarnsAndOpensNothing) {
  testing_support::TempDir emptyPages;
  // The folder is given but holds no pages. That is reported, unlike the next test, where no
  // folder is given at all and the links stay silent.
  pagesFolder_ = emptyPages.Path();
  auto manager = MakeManager();
  engine::ScopedLogCapture log;
  manager->OpenResponsiblePlay();
  EXPECT_TRUE(launched_.empty());
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[PrivacyPolicyManager] The game's own responsible play page could not be opened"), 1);
}

TEST_F(PrivacyPolicyManagerTest, WithoutADocumentOrOwnPagesTheLinksDoNothing) {
  auto manager = MakeManager();
  engine::ScopedLogCapture log;
  manager->OpenPrivacyPolicy();
  manager->OpenTermsAndConditions();
  manager->OpenResponsiblePlay();
  EXPECT_TRUE(launched_.empty());
  EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

TEST_F(PrivacyPolicyManagerTest, TheDeviceIdIsThePlatformsIdOfThisMachineReadOnceInInit) {
  auto manager = MakeManager();
  const std::string id = manager->DeviceId();
  EXPECT_EQ(id, engine::DeviceIdFromMachineId("machine-for-privacy-tests"));
  EXPECT_EQ(id.size(), engine::kDeviceIdLength);

  // Opening the stream truncates the file, so the old id is gone and a second read by the same
  // manager would give a different result.
  std::ofstream(machineIdFile_) << "another-machine\n";
  EXPECT_EQ(manager->DeviceId(), id) << "the id is not read again after Init";
  // A new manager runs its own Init and picks up the changed file, which shows that the id is kept
  // per manager and not for the whole process.
  EXPECT_EQ(MakeManager()->DeviceId(), engine::DeviceIdFromMachineId("another-machine"));
}

}  // namespace
}  // namespace game
