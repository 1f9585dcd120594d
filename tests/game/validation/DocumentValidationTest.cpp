// Broken remote documents, served from a file:// URL the way the game fetches them, are reported
// at the document, record and member at fault; a document the game cannot read is an error that
// names the key and the reason, and the checks go on with the built-in default the game falls
// back to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "game/config/ChestsRemoteData.h"
#include "game/validation/ContentValidator.h"
#include "game/validation/ValidateCommandLine.h"
#include "game/validation/ValidationFixtures.h"
#include "support/TempDir.h"

namespace {

using namespace validation_testing;
using Severity = game::ValidationSeverity;

// A content folder with every file present, so that only the documents can be at fault.
class DocumentValidation : public testing::Test {
 protected:
  // Both temporary folders are members, so they already exist when this body runs and they last
  // until the test ends.
  DocumentValidation() { WriteContentFolder(content_.Path(), ShippedCatalogue(), true); }

  // Writes the documents to the same path at each call, so a test may change its copy and validate
  // again. It also sets `url_`, which the expected labels are built from.
  game::ValidationReport Validate(const Json& documents) {
    url_ = WriteDocuments(server_.Path() / "remote.json", documents);
    return game::ValidateContent({content_.Path(), {}, url_});
  }
  std::string Label(const char* key) const { return std::string("remote document \"") + key + "\" (" + url_ + ")"; }
  std::string Catalogue() const { return (content_.Path() / "catalogue.json").string(); }

  // The content and the served documents are kept in separate folders, so a document's file never
  // lies among the content files being checked.
  testing_support::TempDir content_;
  testing_support::TempDir server_;
  std::string url_;
};

// The baseline for the broken cases: each starts from these same documents, so an error found here
// would also spoil their expected counts. Only errors are counted; warnings may be present.
TEST_F(DocumentValidation, TheBuiltInDefaultsServedAsAFetchAreClean) {
  const game::ValidationReport report = Validate(DefaultDocuments());
  EXPECT_EQ(report.ErrorCount(), 0) << Describe(report);
}

// One edit to the default documents and the place where it must be reported. `record` and `member`
// are empty where the fault belongs to the document as a whole, for instance when it cannot be
// read.
struct BrokenDocumentCase {
  const char* name;
  std::function<void(Json&)> breakIt;
  Severity severity;
  const char* file;  // the key of the document at fault, or "" for the catalogue
  std::string record;
  std::string member;
  std::string because;
};

// Makes GoogleTest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const BrokenDocumentCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used instead of TestWithParam because DocumentValidation already derives
// from testing::Test, and TestWithParam would bring in a second copy of that base.
class BrokenDocument : public DocumentValidation, public testing::WithParamInterface<BrokenDocumentCase> {};

// Runs one case against its own copy of the default documents; the content folder is left whole.
TEST_P(BrokenDocument, IsReportedAtTheDocumentRecordAndMember) {
  const BrokenDocumentCase& c = GetParam();
  Json documents = DefaultDocuments();
  c.breakIt(documents);
  const game::ValidationReport report = Validate(documents);

  const auto found = ProblemsAt(report, c.record, c.member);
  // Stops the test before found[0] is read from an empty list, and prints the whole report to show
  // where the problem went instead.
  ASSERT_FALSE(found.empty()) << "nothing at " << c.record << " / " << c.member << "; report:\n" << Describe(report);
  EXPECT_EQ(found[0].severity, c.severity);
  // `*c.file` reads the first character, which is the terminating zero for "". Those cases expect
  // the catalogue's path: when a catalogue level points at a chest or coin value that a document
  // lacks, the fault is placed at the level.
  EXPECT_EQ(found[0].file, *c.file ? Label(c.file) : Catalogue());
  EXPECT_NE(found[0].why.find(c.because), std::string::npos) << found[0].why;
  // The case that expects a Warning must leave no error anywhere in the report.
  EXPECT_EQ(report.HasErrors(), c.severity == Severity::Error) << Describe(report);
}

// Expected members use the report's own spelling, which can differ from the served key:
// "piecesAmount" is reported as "PiecesAmount", and "JPpieceRarities" as "jpPieceRarities".
// DocumentThatIsNotJson puts a cut-off text in as a string value, so the outer object stays valid
// JSON and only "basic" is unreadable. Figures quoted in the reasons, such as "built-in 500", are
// the game's defaults and must be changed here along with them.
const BrokenDocumentCase kBrokenDocuments[] = {
    {"UnknownRarityName",
     [](Json& d) { d["chests_odds"]["chests"]["chest_BC2"]["JPpieceRarities"]["RARITY_9"] = 1; }, Severity::Error,
     "chests_odds", "", "", "'RARITY_9' in 'jpPieceRarities' is not a piece rarity"},
    {"RarityWeightNotPositive",
     [](Json& d) { d["chests_odds"]["chests"]["chest_BC4"]["JPpieceRarities"]["RARITY_2"] = 0; }, Severity::Error,
     "chests_odds", "chest \"chest_BC4\"", "jpPieceRarities.RARITY_2", "not positive"},
    {"ChestWithoutPieces", [](Json& d) { d["chests_odds"]["chests"]["chest_ZC3"]["piecesAmount"] = 0; },
     Severity::Error, "chests_odds", "chest \"chest_ZC3\"", "PiecesAmount", "no pieces"},
    {"ChestWithMorePiecesThanTheLargestBoard",
     [](Json& d) { d["chests_odds"]["chests"]["chest_BC6"]["piecesAmount"] = 20000000; }, Severity::Error,
     "chests_odds", "chest \"chest_BC6\"", "PiecesAmount", "more pieces than the largest board holds"},
    {"ChestLevelMissingFromOdds", [](Json& d) { d["chests_odds"]["chests"].erase("chest_BC7"); }, Severity::Error,
     "", "storage.basicStorageItems[1] \"basic_chest\"", "levels[6].remoteDataChestId",
     "\"chest_BC7\" is not in remote document \"chests_odds\""},
    {"SlotItemOfNoFamily", [](Json& d) { d["slot_items"]["SlotStorageItems"]["slot_item_id_9"]["StorageItemId"] = "gold_chest"; },
     Severity::Error, "slot_items", "item \"slot_item_id_9\"", "StorageItemId", "neither a basic family"},
    {"SlotItemLevelThatNoPictureChestHas",
     [](Json& d) { d["slot_items"]["SlotStorageItems"]["slot_item_id_21"]["Level"] = 6; }, Severity::Error,
     "slot_items", "item \"slot_item_id_21\"", "Level", "is not a level of pictures[0] \"taurus\"'s chests"},
    {"TransferToAPictureChest",
     [](Json& d) { d["storage_chest_transfer"]["PictureIdToBasicId"]["chest_ZC2"] = "chest_ZC3"; }, Severity::Error,
     "storage_chest_transfer", "", "PictureIdToBasicId.chest_ZC2", "not the remoteDataChestId of a basic chest"},
    {"PatternOfUnknownItemType",
     [](Json& d) { d["slot_results"]["Results"]["result_2"]["Content"] = Json::array({1, 5, 1}); }, Severity::Error,
     "slot_results", "", "", "Content value 5"},
    {"PatternsWithoutWeight",
     [](Json& d) {
       // Every weight has to go to zero, because the rule is about the total: one positive weight
       // left over would still allow a draw. `result` refers into the document, so the assignment
       // changes it in place.
       for (auto& [id, result] : d["slot_results"]["Results"].items()) result["Weight"] = 0;
     },
     Severity::Error, "slot_results", "", "Results", "no positive total weight"},
    {"PatternForTwoReels",
     [](Json& d) { d["slot_results"]["Results"]["result_6"]["Content"] = Json::array({1, 0}); }, Severity::Error,
     "slot_results", "result \"result_6\"", "Content", "3 reels"},
    {"CoinLevelWithoutValue", [](Json& d) { d["coin_items"]["coinsValue"].erase("coin_7"); }, Severity::Warning, "",
     "storage.basicStorageItems[0] \"coin\"", "levels[6].id", "worth 0 coins"},
    {"DocumentThatIsNotJson", [](Json& d) { d["basic"] = "{\"SpinCost\": 10,"; }, Severity::Error, "basic", "", "",
     "not JSON"},
    {"RefillRewardOfNoCoins", [](Json& d) { d["basic"]["RefillCoinReward"] = 0; }, Severity::Error, "basic", "",
     "RefillCoinReward", "at least one coin"},
    {"RefillRewardThatTakesCoins", [](Json& d) { d["basic"]["RefillCoinReward"] = -1; }, Severity::Error, "basic", "",
     "RefillCoinReward", "at least one coin"},
    {"StartBalanceThatTakesCoins", [](Json& d) { d["basic"]["StartCurrency"] = -1; }, Severity::Error, "basic", "",
     "StartCurrency", "a reward cannot take coins; the game grants its built-in 500"},
    {"AdRewardThatTakesCoins", [](Json& d) { d["basic"]["RewardAdCurrencyValue"] = -100; }, Severity::Error, "basic",
     "", "RewardAdCurrencyValue", "a reward cannot take coins; the game grants its built-in 100"},
    {"PartRewardThatTakesCoins", [](Json& d) { d["basic"]["RewardAfterFinishPart"] = -5000; }, Severity::Error,
     "basic", "", "RewardAfterFinishPart", "a reward cannot take coins; the game grants its built-in 250"},
    {"JackpotThatTakesCoins", [](Json& d) { d["slot_results"]["JackpotReward"] = {{"Items", {{"CoinReward", -50}}}}; },
     Severity::Error, "slot_results", "jackpot reward \"Items\"", "CoinReward", "the game pays nothing for it"},
    {"RefillPeriodUnderASecond", [](Json& d) { d["basic"]["NextRefillTimeInSeconds"] = 0.001; }, Severity::Error,
     "basic", "", "NextRefillTimeInSeconds", "from 1 second to 10 years"},
    {"RefillPeriodOfNothing", [](Json& d) { d["basic"]["NextRefillTimeInSeconds"] = 0; }, Severity::Error, "basic", "",
     "NextRefillTimeInSeconds", "from 1 second to 10 years"},
};

// Uses the case's name as the test's suffix, so names in the table must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenDocument, testing::ValuesIn(kBrokenDocuments),
                         [](const auto& info) { return std::string(info.param.name); });

// The reward screen's row bounds what one chest may yield (the shipped boards hold more): as many
// pieces as it shows is clean, one more is an error.
TEST_F(DocumentValidation, AChestMayYieldAsManyPiecesAsTheRewardScreenShows) {
  // Finds the largest board by walking the parts of every picture, so the test follows the shipped
  // catalogue and needs no fixed piece count.
  const Json catalogue = ShippedCatalogue();
  std::size_t largest = 0;
  for (const Json& picture : catalogue["pictures"])
    for (const Json& part : picture["parts"]) largest = std::max(largest, part["grid"]["pieces"].size());
  // The test depends on the reward screen's limit being the tighter one. If no board held more
  // pieces than the screen shows, the amounts tried below would run into the board's limit and
  // give a different reason.
  ASSERT_GT(largest, static_cast<std::size_t>(game::Chest::kMostPiecesPerOpening));
  Json documents = DefaultDocuments();
  // Exactly at the limit, which the reason below gives as 5, so the comparison must let an equal
  // amount through.
  documents["chests_odds"]["chests"]["chest_BC6"]["piecesAmount"] = game::Chest::kMostPiecesPerOpening;
  const game::ValidationReport fits = Validate(documents);
  EXPECT_EQ(fits.ErrorCount(), 0) << Describe(fits);
  // Tries both ends of the range between the two limits: 6, the first amount the screen cannot
  // show, and the largest board's own count, which that board can still hold. The cast gives both
  // entries the one type that the braced list needs.
  for (const std::size_t tooMany : {static_cast<std::size_t>(game::Chest::kMostPiecesPerOpening) + 1, largest}) {
    SCOPED_TRACE(tooMany);
    // Overwrites the amount set before, so each round has this single fault.
    documents["chests_odds"]["chests"]["chest_BC6"]["piecesAmount"] = tooMany;
    const game::ValidationReport report = Validate(documents);
    EXPECT_EQ(report.ErrorCount(), 1) << Describe(report);
    const auto found = ProblemsAt(report, "chest \"chest_BC6\"", "PiecesAmount");
    // One entry at this member means that an amount is not reported under two limits at once.
    ASSERT_EQ(found.size(), 1u) << Describe(report);
    EXPECT_NE(found[0].why.find("more pieces than the reward screen shows (5)"), std::string::npos) << found[0].why;
  }
}

// The misspelt key's warning names the fetched set, not a document.
TEST_F(DocumentValidation, AMisspeltKeyIsNamedWithTheUrlItCameFrom) {
  Json documents = DefaultDocuments();
  // The correctly spelt document is still served beside the copy, so nothing falls back to a
  // default and only the extra key is at fault.
  documents["chest_odds"] = documents["chests_odds"];
  const game::ValidationReport report = Validate(documents);
  const auto found = ProblemsAt(report, "key \"chest_odds\"", "");
  ASSERT_EQ(found.size(), 1u) << Describe(report);
  // No known document has this key, so the file is given as the whole set and its URL, not in the
  // form that Label builds.
  EXPECT_EQ(found[0].file, "remote documents (" + url_ + ")");
}

// An unreadable document is checked as the default the game falls back to: its fault is reported
// once, and nothing of the broken text leaks into the other checks.
TEST_F(DocumentValidation, AnUnreadableDocumentIsCheckedAsItsBuiltInDefault) {
  // Two faults are planted. The unknown rarity makes the document unreadable; the erased chest_BC1
  // would add an error at the catalogue level that names it if the broken text were still used.
  // The built-in default has that chest, so exactly one error must remain.
  Json documents = DefaultDocuments();
  documents["chests_odds"]["chests"]["chest_BC2"]["JPpieceRarities"]["RARITY_9"] = 1;
  documents["chests_odds"]["chests"].erase("chest_BC1");
  const game::ValidationReport report = Validate(documents);
  ASSERT_EQ(report.ErrorCount(), 1) << Describe(report);
  EXPECT_EQ(report.Problems()[0].file, Label("chests_odds"));
  EXPECT_NE(report.Problems()[0].why.find("falls back to the built-in default"), std::string::npos);
}

// Unlike an unreadable document, an absent one is not an error. Nor may it count as empty: the
// checks run on the built-in slot items and find nothing wrong.
TEST_F(DocumentValidation, AKeyLeftOutOfTheFetchTakesItsBuiltInDefault) {
  Json documents = DefaultDocuments();
  documents.erase("slot_items");
  const game::ValidationReport report = Validate(documents);
  EXPECT_EQ(report.ErrorCount(), 0) << Describe(report);
}

// When the fetch as a whole fails there is no document to name, so the URL itself stands as the
// file. The single error also shows that the remaining checks find nothing to report.
TEST_F(DocumentValidation, AUrlThatCannotBeFetchedOrIsNotAnObjectIsAnError) {
  const std::string missing = "file://" + (server_.Path() / "absent.json").string();
  const game::ValidationReport notFetched = game::ValidateContent({content_.Path(), {}, missing});
  ASSERT_EQ(notFetched.ErrorCount(), 1) << Describe(notFetched);
  EXPECT_EQ(notFetched.Problems()[0].file, missing);

  // An array is valid JSON, so this gets past the parser and fails only because the top level must
  // be an object of documents by key.
  const std::string list = WriteDocuments(server_.Path() / "list.json", Json::array({1, 2}));
  const game::ValidationReport notObject = game::ValidateContent({content_.Path(), {}, list});
  ASSERT_EQ(notObject.ErrorCount(), 1) << Describe(notObject);
  EXPECT_NE(notObject.Problems()[0].why.find("not one JSON object"), std::string::npos);
}

// The command: exit 0 for clean content (warnings allowed), 1 for any error, 2 for a wrong option.
TEST_F(DocumentValidation, TheCommandExitsOneOnAnyErrorAndZeroOtherwise) {
  std::ostringstream out;
  std::ostringstream err;
  // Gives the folder in the "--content=" form; the broken run below passes option and value as two
  // arguments, so both spellings are covered. No URL is given here, so the built-in documents
  // apply.
  const std::vector<std::string> clean = {"--content=" + content_.Path().string()};
  EXPECT_EQ(game::RunValidate(clean, "/nowhere", out, err), game::kValidateClean) << out.str();
  EXPECT_NE(out.str().find("0 errors"), std::string::npos) << out.str();

  Json documents = DefaultDocuments();
  // Removes the odds that the first level of the first picture's chests points to, so the error is
  // expected at the catalogue, not at the document.
  documents["chests_odds"]["chests"].erase("chest_ZC1");
  const std::string url = WriteDocuments(server_.Path() / "broken.json", documents);
  // Empties the text of the first run, so that the search below sees only what the second one
  // printed.
  out.str("");
  const std::vector<std::string> broken = {"--content", content_.Path().string(), "--remote-config", url};
  EXPECT_EQ(game::RunValidate(broken, "/nowhere", out, err), game::kValidateFoundErrors);
  // Checks the whole printed line: severity, file, record, member and reason, in that order and
  // joined by ": ".
  EXPECT_NE(out.str().find("error: " + Catalogue() + ": pictures[0].chests \"picture_taurus_chest\": "
                           "levels[0].remoteDataChestId: \"chest_ZC1\" is not in"),
            std::string::npos)
      << out.str();

  // Two kinds of wrong option: a known one without its value, and one the command does not know.
  // Both must give the usage code, distinct from the code for content errors.
  EXPECT_EQ(game::RunValidate({"--content"}, "/nowhere", out, err), game::kValidateUsageError);
  EXPECT_EQ(game::RunValidate({"--colour"}, "/nowhere", out, err), game::kValidateUsageError);
}

}  // namespace
