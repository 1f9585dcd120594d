// A broken catalogue, written to a temporary content folder, is reported at the record and member
// at fault; the unbroken copy (with a stand-in for every file it names) is clean.
#include <gtest/gtest.h>

#include <functional>

#include "game/validation/ContentValidator.h"
#include "game/validation/ValidationFixtures.h"
#include "support/TempDir.h"

namespace {

using namespace validation_testing;

// The last member, the remote documents' URL, stays empty. The checks that need those documents
// still run: ChestLevelWithoutOdds below fails against the odds with no URL given.
game::ValidationReport ValidateFolder(const std::filesystem::path& folder,
                                      std::vector<std::filesystem::path> clipFolders = {}) {
  return game::ValidateContent({folder, std::move(clipFolders), {}});
}

// "jp_0_1_2_1" with its side `side` (0 left … 3 down) turned from Hole to Nipple or back.
std::string FlipSide(std::string id, int side) {
  // Each side is one digit followed by an underscore, after the three characters of "jp_". In
  // "jp_0_1_2_1" side 0 is index 3 and side 3 is index 9, so `side` must stay within 0 to 3 and
  // each side must be a single digit.
  char& value = id[3 + 2 * side];
  // Whatever is not '0' becomes '0', so only a side holding '0' or '2' is truly flipped and comes
  // back when flipped twice.
  value = value == '0' ? '2' : '0';
  return id;
}

// One way to break the catalogue and where the report must place it. Where `record` and `member`
// are both empty, the path to the fault is part of the reason instead, so `because` carries it, as
// in "storage.gridSize: expected [5, 5]".
struct BrokenCatalogueCase {
  const char* name;
  std::function<void(Json&)> breakIt;
  game::ValidationSeverity severity;
  std::string record;
  std::string member;
  std::string because;  // part of the reason
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes, since the struct has no stream
// operator.
void PrintTo(const BrokenCatalogueCase& c, std::ostream* os) { *os << c.name; }

// Adds nothing to the base; it exists to give the parameterised cases a suite name of their own.
class BrokenCatalogue : public testing::TestWithParam<BrokenCatalogueCase> {};

TEST_P(BrokenCatalogue, IsReportedAtTheRecordAndMemberAtFault) {
  const BrokenCatalogueCase& c = GetParam();
  Json catalogue = ShippedCatalogue();
  c.breakIt(catalogue);
  testing_support::TempDir dir;
  WriteContentFolder(dir.Path(), catalogue, true);

  const game::ValidationReport report = ValidateFolder(dir.Path());
  const auto found = ProblemsAt(report, c.record, c.member);
  // Has to be an ASSERT: the lines below read found[0], which does not exist when nothing matched.
  ASSERT_FALSE(found.empty()) << "nothing at " << c.record << " / " << c.member << "; report:\n" << Describe(report);
  EXPECT_EQ(found[0].severity, c.severity);
  EXPECT_EQ(found[0].file, (dir.Path() / "catalogue.json").string());
  EXPECT_NE(found[0].why.find(c.because), std::string::npos) << found[0].why;
  // This matters for the Warning cases: the duplicate cue must be reported and still leave the
  // whole report without errors.
  EXPECT_EQ(report.HasErrors(), c.severity == game::ValidationSeverity::Error) << Describe(report);
}

using Severity = game::ValidationSeverity;
// Records, members and indices here are tied to the shipped catalogue's order. "audio.sounds[27]",
// for example, is the entry the case appends, so the shipped list must hold exactly 27 sounds (0
// to 26); adding a cue there moves the expected index. A case's name becomes part of the test's
// name, so it must be unique and made of letters and digits.
const BrokenCatalogueCase kBrokenCatalogues[] = {
    {"LevelIdNotFamilyAndLevel",
     [](Json& c) { c["storage"]["basicStorageItems"][0]["levels"][2]["id"] = "coin_three"; }, Severity::Error,
     "storage.basicStorageItems[0] \"coin\"", "levels[2].id", "should be \"coin_3\""},
    {"LevelsNotNumberedOneToN",
     [](Json& c) {
       auto& levels = c["storage"]["basicStorageItems"][1]["levels"];
       // Removing the second entry moves level 3 to index 1, hence the expected "is 3, expected 2"
       // at levels[1]. The ids still match their own levels.
       levels.erase(levels.begin() + 1);
     },
     Severity::Error, "storage.basicStorageItems[1] \"basic_chest\"", "levels[1].level", "is 3, expected 2"},
    {"ChestLevelWithoutOdds",
     [](Json& c) { c["pictures"][1]["chests"]["levels"][4]["remoteDataChestId"] = "chest_ZC9"; }, Severity::Error,
     "pictures[1].chests \"picture_gemini_chest\"", "levels[4].remoteDataChestId", "\"chest_ZC9\" is not in"},
    {"PictureChestsOfAnotherType", [](Json& c) { c["pictures"][2]["chests"]["type"] = "BasicChest"; },
     Severity::Error, "pictures[2].chests \"picture_cancer_chest\"", "type", "must be \"PictureChest\""},
    {"NoRarity1OnTheFirstPart",
     [](Json& c) {
       // All the pieces are changed, because a single RARITY_1 piece left on the board could
       // satisfy the rule.
       for (Json& piece : c["pictures"][0]["parts"][0]["grid"]["pieces"]) piece["rarity"] = "RARITY_2";
     },
     Severity::Error, "pictures[0].parts[0] (picture \"taurus\")", "grid.pieces", "tutorial"},
    {"FewerThanThreePictures", [](Json& c) { c["pictures"].erase(c["pictures"].begin() + 2, c["pictures"].end()); },
     Severity::Error, "pictures", "",
     "at least 3"},
    {"StorageGridNotFiveByFive", [](Json& c) { c["storage"]["gridSize"] = Json::array({6, 5}); },
     Severity::Error, "", "", "storage.gridSize: expected [5, 5]: the storage screens draw a 5 × 5 grid, not 6 × 5"},
    {"ItemNameOverTheLimit",
     [](Json& c) { c["storage"]["basicStorageItems"][0]["levels"][0]["name"] = std::string(50'000, 'n'); },
     Severity::Error, "", "", "storage.basicStorageItems[0].levels[0].name: 50000 characters, over the limit of 48"},
    {"SpriteOutsideTheContentFolder",
     [](Json& c) { c["storage"]["basicStorageItems"][0]["levels"][0]["sprite"] = "../../../etc/passwd"; },
     Severity::Error, "", "",
     "storage.basicStorageItems[0].levels[0].sprite: \"../../../etc/passwd\" is not a path inside the content folder"},
    {"CueWithoutAudio",
     [](Json& c) {
       Json& sounds = c["audio"]["sounds"];
       for (auto it = sounds.begin(); it != sounds.end(); ++it)
         if ((*it)["placement"] == "Jackpot") {
           // Erasing invalidates `it`, so the loop must stop here and not reach its increment.
           sounds.erase(it);
           break;
         }
     },
     Severity::Error, "audio.sounds", "", "no entry for \"Jackpot\""},
    {"CueWithTwoEntries",
     [](Json& c) { c["audio"]["sounds"].push_back({{"placement", "Merge"}, {"clip", "audio/grid_merge.wav"}}); },
     Severity::Warning, "audio.sounds[27]", "placement", "only that one is played"},
    {"CatalogueTheGameRejects",
     [](Json& c) { c["pictures"][0]["parts"][0]["grid"]["pieces"].erase(8); }, Severity::Error, "", "",
     "pictures[0].parts[0].grid.pieces: expected 9 entries, found 8"},
};

// Names each test after its case instead of its index, so a case can be filtered by name and keeps
// it when the table is reordered.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenCatalogue, testing::ValuesIn(kBrokenCatalogues),
                         [](const auto& info) { return std::string(info.param.name); });

// The non-interlocking case in detail: both faults of the changed piece, each once, at that piece.
TEST(BrokenCatalogueGrid, AFlippedSideIsReportedOnceAgainstItsNeighbour) {
  // Piece 4 is row 1, column 1 of a board three wide (1 * 3 + 1), and its left neighbour is piece
  // 3. Turning that one side makes two Holes or two Nipples meet.
  Json catalogue = ShippedCatalogue();
  Json& pieces = catalogue["pictures"][0]["parts"][0]["grid"]["pieces"];
  // Kept in a variable because the expected member text below quotes the changed id.
  const std::string flipped = FlipSide(pieces[4]["id"], 0);  // the centre's left side
  pieces[4]["id"] = flipped;
  testing_support::TempDir dir;
  WriteContentFolder(dir.Path(), catalogue, true);

  const game::ValidationReport report = ValidateFolder(dir.Path());
  // Pieces 3 and 4 share the faulty edge. A count of one proves that it is not reported a second
  // time from the neighbour's side.
  ASSERT_EQ(report.ErrorCount(), 1) << Describe(report);
  const game::ValidationProblem& problem = report.Problems()[0];
  EXPECT_EQ(problem.member, "grid.pieces[4] (row 1, column 1, " + flipped + ")");
  EXPECT_NE(problem.why.find("of grid.pieces[3]"), std::string::npos) << problem.why;
}

// Piece 0 is the top left corner, so its left side has no neighbour and the fault can only come
// from the border rule, not from the check that two pieces interlock.
TEST(BrokenCatalogueGrid, ABorderSideThatIsNotStraightIsReported) {
  Json catalogue = ShippedCatalogue();
  Json& corner = catalogue["pictures"][0]["parts"][2]["grid"]["pieces"][0];
  std::string id = corner["id"];
  id[3] = '0';  // left side: Hole on the left border
  corner["id"] = id;
  testing_support::TempDir dir;
  WriteContentFolder(dir.Path(), catalogue, true);

  const game::ValidationReport report = ValidateFolder(dir.Path());
  ASSERT_EQ(report.ErrorCount(), 1) << Describe(report);
  EXPECT_EQ(report.Problems()[0].record, "pictures[0].parts[2] (picture \"taurus\")");
  EXPECT_NE(report.Problems()[0].why.find("left side is Hole on the board's border"), std::string::npos);
}

// The baseline for the cases above: if this fails, the shipped catalogue or the fixtures are at
// fault, and the tests that expect exactly one error will fail too. Warnings do not fail it.
TEST(ContentFiles, TheUnbrokenCopyWithEveryFileIsClean) {
  testing_support::TempDir dir;
  WriteContentFolder(dir.Path(), ShippedCatalogue(), true);
  const game::ValidationReport report = ValidateFolder(dir.Path());
  EXPECT_EQ(report.ErrorCount(), 0) << Describe(report);
}

// A clip may live in a later folder (the synthesised cues); a sprite only in the content folder.
TEST(ContentFiles, AMissingSpriteIsReportedWhereItIsNamedAndClipsAreFoundInAnyFolder) {
  const Json catalogue = ShippedCatalogue();
  testing_support::TempDir content;
  testing_support::TempDir generated;
  WriteContentFolder(content.Path(), catalogue, true);
  const std::string clip = catalogue["audio"]["sounds"][0]["clip"];
  // The clip's path includes subfolders, and rename does not create the folders of its target.
  std::filesystem::create_directories((generated.Path() / clip).parent_path());
  std::filesystem::rename(content.Path() / clip, generated.Path() / clip);
  const std::string sprite = catalogue["pictures"][1]["parts"][3]["partImage"];
  std::filesystem::remove(content.Path() / sprite);

  // The clip is now only in the second clip folder and the sprite is nowhere. One error in total
  // therefore means that the search went past the first folder for the clip.
  const game::ValidationReport found = ValidateFolder(content.Path(), {content.Path(), generated.Path()});
  ASSERT_EQ(found.ErrorCount(), 1) << Describe(found);
  EXPECT_EQ(found.Problems()[0].record, "pictures[1].parts[3] (picture \"gemini\")");
  EXPECT_EQ(found.Problems()[0].member, "partImage");
  EXPECT_NE(found.Problems()[0].why.find(sprite), std::string::npos);

  // With the second folder left out, the same clip must be reported. Only the problems at that
  // record are counted, because the removed sprite is still an error in this report.
  const game::ValidationReport contentOnly = ValidateFolder(content.Path(), {content.Path()});
  EXPECT_EQ(ProblemsAt(contentOnly, "audio.sounds[0]", "clip").size(), 1u) << Describe(contentOnly);
}

}  // namespace
