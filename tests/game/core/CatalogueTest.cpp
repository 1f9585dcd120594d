// The data catalogue: the shipped content's guarantees, the order the loader keeps, and the
// clear rejection of a broken catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "engine/platform/Log.h"
#include "game/core/CatalogueReader.h"
#include "game/core/DataManager.h"
#include "support/TempDir.h"

namespace game {
namespace {

// Without the variable the path is relative, so the tests must then run from the directory that
// holds "content".
std::filesystem::path ShippedContent() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

std::vector<std::string> LevelIds(const IStorageItemData& family) {
  std::vector<std::string> ids;
  for (const auto* level : family.Levels()) ids.push_back(level->Id());
  return ids;
}

// Each test loads the shipped catalogue afresh. A fatal failure in SetUp keeps the test body from
// running, so the bodies may take a loaded catalogue for granted.
class ShippedCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.Init()) << data.LoadError();
  }
  DataManager data{ShippedContent()};
};

// Boards refer to shapes by id, so this pins the ids down in three ways: the first and last show
// the order, each id must follow from its own edges, and all must differ.
TEST_F(ShippedCatalogueTest, HoldsTheSixtyFourPieceShapesInGeneratorOrder) {
  const auto& pieces = data.AllPiecesData();
  ASSERT_EQ(pieces.size(), 64u);
  EXPECT_EQ(pieces.front()->Id(), "jp_0_0_0_0");
  EXPECT_EQ(pieces.back()->Id(), "jp_2_2_2_2");
  std::set<std::string> ids;
  for (const auto* piece : pieces) {
    // The id is derived from the edges, so an entry whose edges were edited without its id, or the
    // other way round, fails here.
    EXPECT_EQ(piece->Id(), PieceDataSo::MakeId(piece->Edges()));
    ids.insert(piece->Id());
  }
  // The set drops repeats, so 64 ids left over from 64 pieces means that no shape is listed twice.
  EXPECT_EQ(ids.size(), 64u);
}

// The remote documents name families, levels and chest ids as plain text, and nothing but this
// test ties them to the catalogue. The level counts and chest prefixes here must agree with the
// tables in the defaults test.
TEST_F(ShippedCatalogueTest, ItemFamiliesMatchWhatTheDefaultDocumentsAssume) {
  struct Expected {
    std::string family;
    std::string levelPrefix;
    std::string chestPrefix;  // empty for coins
    int levels;
  };
  // Basic families and the pictures' chest families live in different places in the catalogue; one
  // map by family id lets a single table check both. The pointers lead into `data` and are good as
  // long as it is.
  std::map<std::string, const IStorageItemData*> families;
  for (const auto* family : data.StorageData().BasicStorageItems()) families[family->Id()] = family;
  for (const auto* picture : data.PicturesData()) families[picture->Chests().Id()] = &picture->Chests();

  // The first three pictures share the chest_ZC odds while each later one has its own: level 3 of
  // the gemini chest points to chest_ZC3, level 3 of the leo chest to chest_LEO3.
  const std::vector<Expected> table = {
      {"coin", "coin_", "", 7},
      {"basic_chest", "basic_chest_", "chest_BC", 7},
      {"picture_taurus_chest", "picture_taurus_chest_", "chest_ZC", 5},
      {"picture_gemini_chest", "picture_gemini_chest_", "chest_ZC", 5},
      {"picture_cancer_chest", "picture_cancer_chest_", "chest_ZC", 5},
      {"picture_leo_chest", "picture_leo_chest_", "chest_LEO", 5},
      {"picture_virgo_chest", "picture_virgo_chest_", "chest_VIR", 5},
      {"picture_libra_chest", "picture_libra_chest_", "chest_LIB", 5},
      {"picture_scorpio_chest", "picture_scorpio_chest_", "chest_SCO", 5},
      {"picture_sagittarius_chest", "picture_sagittarius_chest_", "chest_SGR", 5},
      {"picture_capricorn_chest", "picture_capricorn_chest_", "chest_CAP", 5},
      {"picture_aquarius_chest", "picture_aquarius_chest_", "chest_AQR", 5},
      {"picture_pisces_chest", "picture_pisces_chest_", "chest_PSC", 5},
      {"picture_aries_chest", "picture_aries_chest_", "chest_ARI", 5},
  };
  // Equal sizes here and a lookup of each row below together mean that the catalogue has exactly
  // these 14 families and no extra one.
  ASSERT_EQ(families.size(), table.size());
  for (const auto& expected : table) {
    SCOPED_TRACE(expected.family);
    // Must come before the lookup: operator[] on an absent family would insert a null pointer, and
    // the next line calls through it.
    ASSERT_TRUE(families.contains(expected.family));
    const auto& levels = families[expected.family]->Levels();
    ASSERT_EQ(static_cast<int>(levels.size()), expected.levels);
    for (int i = 0; i < expected.levels; ++i) {
      // Levels run from 1 without gaps, so the level number is always the index plus one in the
      // shipped content. The loader itself accepts gaps, as the small catalogue below shows.
      EXPECT_EQ(levels[i]->Level(), i + 1);
      EXPECT_EQ(levels[i]->Id(), expected.levelPrefix + std::to_string(i + 1));
      // Coins open no chest, so their id must be empty and not just a number.
      EXPECT_EQ(levels[i]->RemoteDataChestId(),
                expected.chestPrefix.empty() ? "" : expected.chestPrefix + std::to_string(i + 1));
      EXPECT_FALSE(levels[i]->Name().empty());
      EXPECT_FALSE(levels[i]->Description().empty());
      EXPECT_FALSE(levels[i]->Sprite().empty());
    }
  }
  EXPECT_EQ(data.StorageData().GridSize(), (Vector2Int{5, 5}));
}

// Checks that the boards can really be put together: straight edges run along the border and
// nowhere else, and touching edges differ. A wrong shape id in the content would otherwise show
// only when a player reaches that board.
TEST_F(ShippedCatalogueTest, PicturesAreTheTwelveSignsWithFourInterlockingParts) {
  const auto& pictures = data.PicturesData();
  const std::vector<std::string> signs = {"taurus", "gemini",      "cancer",    "leo",      "virgo",  "libra",
                                          "scorpio", "sagittarius", "capricorn", "aquarius", "pisces", "aries"};
  ASSERT_EQ(pictures.size(), signs.size());
  // The order of the signs is part of the check, since the catalogue's order is the order of the
  // collection.
  for (std::size_t i = 0; i < signs.size(); ++i) EXPECT_EQ(pictures[i]->Id(), signs[i]);
  std::map<std::string, const IPieceData*> shapes;
  for (const auto* piece : data.AllPiecesData()) shapes[piece->Id()] = piece;

  for (const auto* picture : pictures) {
    ASSERT_EQ(picture->Parts().size(), 4u) << picture->Id();
    for (std::size_t p = 0; p < picture->Parts().size(); ++p) {
      SCOPED_TRACE(picture->Id() + " part " + std::to_string(p));
      const IGridData* grid = picture->Parts()[p]->GridData();
      ASSERT_NE(grid, nullptr);
      const int n = grid->GridEdgeSize();
      const auto& entries = grid->GridPieces();
      // Fatal, because the checks below reach entries by index up to n * n - 1.
      ASSERT_EQ(static_cast<int>(entries.size()), n * n);
      std::set<PieceRarity> rarities;
      int common = 0;
      for (int k = 0; k < n * n; ++k) {
        // Stops at an unknown shape before operator[] can add a null pointer under its id. The
        // neighbour lookups go back only to entries that have already passed this line.
        ASSERT_TRUE(shapes.contains(entries[k].Id())) << entries[k].Id();
        const PieceEdges& edges = shapes[entries[k].Id()]->Edges();
        // The pieces lie row by row: on a board with n = 3, entry 5 is in row 1, column 2, its
        // left neighbour is entry 4 and the one above it is entry 2.
        const int row = k / n, column = k % n;
        // The side serves directly as an index, so the values of Edge must follow the order in
        // which PieceEdges stores its sides.
        auto edge = [&](Edge side) { return edges[static_cast<int>(side)]; };
        auto neighbour = [&](int index, Edge side) {
          return shapes[entries[index].Id()]->Edges()[static_cast<int>(side)];
        };
        // Comparing two truth values checks both directions at once: a border piece must be
        // straight on this side, and an inner piece must not be.
        EXPECT_EQ(edge(Edge::Left) == PieceEdge::Straight, column == 0) << k;
        EXPECT_EQ(edge(Edge::Up) == PieceEdge::Straight, row == 0) << k;
        EXPECT_EQ(edge(Edge::Right) == PieceEdge::Straight, column == n - 1) << k;
        EXPECT_EQ(edge(Edge::Down) == PieceEdge::Straight, row == n - 1) << k;
        // Looking only left and up visits each inner seam once; a 3 × 3 board has 6 seams of each
        // direction, 12 in all. Neither side of a seam is straight by the checks above, so the two
        // must be of different non-straight kinds.
        if (column > 0) {
          EXPECT_NE(edge(Edge::Left), neighbour(k - 1, Edge::Right)) << k;
        }
        if (row > 0) {
          EXPECT_NE(edge(Edge::Up), neighbour(k - n, Edge::Down)) << k;
        }
        rarities.insert(entries[k].Rarity());
        if (entries[k].Rarity() == PieceRarity::RARITY_1) ++common;
      }
      // Doubling the count avoids a rounded half: of 9 pieces, 5 common ones pass (10 > 9) and 4
      // do not (8 < 9).
      EXPECT_GT(common * 2, n * n) << "mostly common pieces";
      EXPECT_GE(rarities.size(), 2u) << "a few rarer positions";
    }
    // The very first position of each picture must take a common piece.
    EXPECT_EQ(picture->Parts()[0]->GridData()->GridPieces()[0].Rarity(), PieceRarity::RARITY_1);
  }
}

// Saved games hold board positions of the first three pictures, so their boards keep their sizes;
// the boards after them grow (never shrink) through the collection.
TEST_F(ShippedCatalogueTest, BoardsKeepTheFirstThreeSizesAndGrowThroughTheCollection) {
  // One row for each picture, one board edge length for each part; the 4 at the end of the first
  // row is a board of 16 pieces. Changing a number here means that positions in existing saves no
  // longer fit their boards.
  const std::vector<std::vector<int>> firstThree = {{3, 3, 3, 4}, {3, 4, 4, 5}, {4, 5, 6, 6}};
  const auto& pictures = data.PicturesData();
  // Fatal and strict: with three pictures or fewer there would be no later boards for the growth
  // checks to look at.
  ASSERT_GT(pictures.size(), firstThree.size());
  std::vector<int> previous;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(pictures[i]->Id());
    std::vector<int> sizes;
    for (const auto* part : pictures[i]->Parts()) sizes.push_back(part->GridData()->GridEdgeSize());
    if (i < firstThree.size()) {
      EXPECT_EQ(sizes, firstThree[i]);
    }
    // Equal neighbours count as sorted, so {3, 3, 3, 4} passes; only a part smaller than the one
    // before it fails.
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end())) << "parts grow within a picture";
    // The first picture has nothing to be compared with. After that the smallest and the largest
    // boards are compared, which are the first and last as the sizes are sorted: from {3, 4, 4, 5}
    // to {4, 5, 6, 6} both rise.
    if (!previous.empty()) {
      EXPECT_GE(sizes.front(), previous.front());
      EXPECT_GE(sizes.back(), previous.back());
    }
    previous = sizes;
  }
  // Without this a collection that stayed at 6 from Cancer on would pass, since the checks in the
  // loop allow equal sizes.
  EXPECT_GT(previous.back(), 6) << "the later pictures' boards are larger than Cancer's";
}

TEST_F(ShippedCatalogueTest, EverySoundCueAndTheMusicHaveOneEntry) {
  // Counts entries by cue, so that both a missing cue and a doubled one can be seen.
  std::map<int, int> sounds;
  for (const auto& sound : data.AudioData().Sounds()) {
    ++sounds[static_cast<int>(sound.placementType)];
    // rfind with position 0 looks only at the start of the text, so this asks whether the clip's
    // path begins with "audio/".
    EXPECT_EQ(sound.audioClip.rfind("audio/", 0), 0u) << sound.audioClip;
    // A volume of 0 is refused too, as the cue would have an entry and still not be heard.
    EXPECT_GT(sound.volume, 0.0f);
    EXPECT_LE(sound.volume, 1.0f);
  }
  // As many different cues as there are placements, and one entry for each in the next line:
  // together they rule out gaps and repeats.
  ASSERT_EQ(static_cast<int>(sounds.size()), kSoundPlacementCount);
  for (const auto& [placement, count] : sounds) EXPECT_EQ(count, 1) << SoundPlacementName(static_cast<SoundPlacementType>(placement));
  ASSERT_EQ(data.AudioData().Musics().size(), 1u);
  EXPECT_EQ(data.AudioData().Musics()[0].placementType, MusicPlacementType::MainGame);
}

// A small catalogue whose authored order is not sorted by anything, to see the loader keep it.
std::string SmallCatalogue(const std::string& levels = R"([
      {"id": "gem_1", "name": "a", "description": "d", "level": 1, "sprite": "s"},
      {"id": "gem_2", "name": "b", "description": "d", "level": 2, "sprite": "s"},
      {"id": "gem_5", "name": "c", "description": "d", "level": 5, "sprite": "s"}])") {
  // The tests below edit this text by searching for exact pieces of it, so its spacing and the
  // order of its members matter. Zeta stands before alpha and zeta_b before zeta_a, which sorting
  // would swap, and the levels 1, 2, 5 leave a gap on purpose.
  return R"({
  "pieceTemplate": {"sideSprites": ["a", "b", "c"], "raritySprites": ["1", "2", "3", "4", "5"]},
  "pieces": [{"edges": ["Straight", "Straight", "Straight", "Straight"]}],
  "pictures": [
    {"id": "zeta", "gridSize": [1, 1], "thumbnailImage": "t", "pictureSign": "s",
     "chests": {"id": "zeta_chest", "type": "PictureChest", "familyName": "Z", "levels": )" + levels + R"(},
     "parts": [
       {"position": [0, 0], "partImage": "zeta_b", "grid": {"id": "zb", "gridEdgeSize": 1, "pieces": [{"id": "jp_1_1_1_1", "rarity": "RARITY_3"}]}},
       {"position": [1, 0], "partImage": "zeta_a", "grid": {"id": "za", "gridEdgeSize": 1, "pieces": [{"id": "jp_1_1_1_1", "rarity": "RARITY_1"}]}}]},
    {"id": "alpha", "gridSize": [1, 1], "thumbnailImage": "t", "pictureSign": "s",
     "chests": {"id": "alpha_chest", "type": "PictureChest", "familyName": "A", "levels": [
       {"id": "alpha_chest_1", "name": "n", "description": "d", "level": 1, "sprite": "s"}]},
     "parts": [{"position": [0, 0], "partImage": "alpha_a", "grid": {"id": "aa", "gridEdgeSize": 1, "pieces": [{"id": "jp_1_1_1_1", "rarity": "RARITY_1"}]}}]}
  ],
  "storage": {"gridSize": [5, 5], "basicStorageItems": [
    {"id": "basic_chest", "type": "BasicChest", "familyName": "B", "levels": [
      {"id": "basic_chest_1", "name": "n", "description": "d", "level": 1, "sprite": "s", "remoteDataChestId": "chest_BC1"}]},
    {"id": "coin", "type": "Coins", "familyName": "C", "levels": [
      {"id": "coin_1", "name": "n", "description": "d", "level": 1, "sprite": "s"}]}]},
  "audio": {"musics": [], "sounds": [{"placement": "Merge", "clip": "audio/merge.wav"}]}
})";
}

// Compares each list with the order in the text. The ids are of a kind that a loader sorting by
// name, or going through a sorted map, would change at least the pictures and the parts.
TEST(CatalogueOrderTest, KeepsAuthoredOrderOfPicturesPartsFamiliesAndLevels) {
  std::string error;
  auto data = ReadCatalogueText(SmallCatalogue(), error);
  ASSERT_NE(data, nullptr) << error;
  ASSERT_EQ(data->Pictures().size(), 2u);
  EXPECT_EQ(data->Pictures()[0]->Id(), "zeta");
  EXPECT_EQ(data->Pictures()[1]->Id(), "alpha");
  const auto& parts = data->Pictures()[0]->Parts();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0]->PartImage(), "zeta_b");
  EXPECT_EQ(parts[1]->PartImage(), "zeta_a");
  // The rarity belongs to zeta_b's board, so this shows that a part's grid stays with its own
  // part.
  EXPECT_EQ(parts[0]->GridData()->GridPieces()[0].Rarity(), PieceRarity::RARITY_3);
  // Levels need not be consecutive: 5 straight after 2 is accepted.
  EXPECT_EQ(LevelIds(data->Pictures()[0]->Chests()), (std::vector<std::string>{"gem_1", "gem_2", "gem_5"}));
  const auto& families = data->Storage().BasicStorageItems();
  ASSERT_EQ(families.size(), 2u);
  EXPECT_EQ(families[0]->Id(), "basic_chest");
  EXPECT_EQ(families[1]->Id(), "coin");
  EXPECT_EQ(families[0]->Levels()[0]->RemoteDataChestId(), "chest_BC1");
  EXPECT_EQ(data->Storage().GridSize(), (Vector2Int{5, 5}));
  // The text gives this sound no volume, and the loader fills in full volume.
  EXPECT_EQ(data->Audio().Sounds()[0].volume, 1.0f);
}

// The loader does not sort levels but demands them in rising order. The message names index 1, the
// entry that falls below the one before it, and not the higher level in front of it.
TEST(CatalogueOrderTest, RejectsLevelsThatAreNotLowestFirst) {
  std::string error;
  auto data = ReadCatalogueText(SmallCatalogue(R"([
      {"id": "gem_2", "name": "b", "description": "d", "level": 2, "sprite": "s"},
      {"id": "gem_1", "name": "a", "description": "d", "level": 1, "sprite": "s"}])"),
                                error);
  EXPECT_EQ(data, nullptr);
  EXPECT_NE(error.find("pictures[0].chests.levels[1].level"), std::string::npos) << error;
}

// One edit that breaks the small catalogue, and the part of the message it must cause. The
// fragment usually holds the path of the member at fault, so that someone editing the content can
// find it.
struct BrokenCase {
  const char* name;
  std::string from;  // replaced in the small catalogue…
  std::string to;    // …by this
  std::string expectedFragment;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenCatalogueTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalogueTest, IsRejectedWithTheMemberAtFault) {
  const BrokenCase& broken = GetParam();
  std::string text = SmallCatalogue();
  // Only the first match is replaced. The picture zeta comes first in the text, which is why many
  // of the expected paths begin with pictures[0].
  const auto at = text.find(broken.from);
  // If the small catalogue is reworded and the search text no longer occurs, the case fails here
  // with that text, instead of testing an unbroken catalogue.
  ASSERT_NE(at, std::string::npos) << broken.from;
  text.replace(at, broken.from.size(), broken.to);
  std::string error;
  // A broken member rejects the whole catalogue; no partly read one is handed out.
  EXPECT_EQ(ReadCatalogueText(text, error), nullptr);
  EXPECT_NE(error.find(broken.expectedFragment), std::string::npos) << error;
}

// Each edit breaks one rule, and the indexes in the messages count from 0: "level": 5 is the third
// level, so its path ends in levels[2]. The cases for text lengths are mostly one character over:
// 49 for names, 301 for descriptions, 65 for ids and 257 for paths. The path cases cover absolute
// paths, climbing out at once, climbing out after entering a folder, and a NUL in the middle.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogueTest,
    ::testing::Values(
        BrokenCase{"NotJson", R"("pieces": [)", R"("pieces" [)", "not valid JSON"},
        BrokenCase{"MissingStorage", R"("storage":)", R"("storeroom":)", "missing member \"storage\""},
        BrokenCase{"UnknownEdge", R"(["Straight", "Straight", "Straight", "Straight"])",
                   R"(["Straight", "Bump", "Straight", "Straight"])", "pieces[0].edges[1]: unknown piece edge \"Bump\""},
        BrokenCase{"WrongPieceCount", R"("gridEdgeSize": 1, "pieces": [{"id": "jp_1_1_1_1", "rarity": "RARITY_3"}])",
                   R"("gridEdgeSize": 2, "pieces": [{"id": "jp_1_1_1_1", "rarity": "RARITY_3"}])",
                   "pictures[0].parts[0].grid.pieces: expected 4 entries, found 1"},
        BrokenCase{"UnknownShape", R"({"id": "jp_1_1_1_1", "rarity": "RARITY_3"})",
                   R"({"id": "jp_9_9_9_9", "rarity": "RARITY_3"})", "no piece shape \"jp_9_9_9_9\""},
        BrokenCase{"UnknownRarity", R"("rarity": "RARITY_3")", R"("rarity": "RARITY_6")", "unknown rarity \"RARITY_6\""},
        BrokenCase{"UnknownItemType", R"("type": "Coins")", R"("type": "Gems")", "storage.basicStorageItems[1].type"},
        BrokenCase{"LevelNotANumber", R"("level": 5)", R"("level": "five")", "pictures[0].chests.levels[2].level: expected an integer"},
        BrokenCase{"UnknownCue", R"("placement": "Merge")", R"("placement": "Boing")", "audio.sounds[0].placement"},
        BrokenCase{"GridSizeZero", R"("gridSize": [5, 5])", R"("gridSize": [0, 4])", "storage.gridSize"},
        // The storage screens draw 5 × 5 cells; a 400 × 400 grid once made a save too big to read back.
        BrokenCase{"GridLargerThanTheScreens", R"("gridSize": [5, 5])", R"("gridSize": [400, 400])",
                   "storage.gridSize: expected [5, 5]: the storage screens draw a 5 × 5 grid, not 400 × 400"},
        BrokenCase{"GridOfFourRows", R"("gridSize": [5, 5])", R"("gridSize": [5, 4])", "not 5 × 4"},
        // Texts past their limits; a 50,000-character name once took 45 s to draw on its card.
        BrokenCase{"NameOverTheLimit", R"("name": "a")", R"("name": ")" + std::string(49, 'a') + "\"",
                   "pictures[0].chests.levels[0].name: 49 characters, over the limit of 48"},
        BrokenCase{"NameOfFiftyThousandCharacters", R"("name": "a")", R"("name": ")" + std::string(50'000, 'a') + "\"",
                   "pictures[0].chests.levels[0].name: 50000 characters"},
        BrokenCase{"FamilyNameOverTheLimit", R"("familyName": "Z")", R"("familyName": ")" + std::string(49, 'Z') + "\"",
                   "pictures[0].chests.familyName: 49 characters, over the limit of 48"},
        BrokenCase{"DescriptionOverTheLimit", R"("description": "d")",
                   R"("description": ")" + std::string(301, 'd') + "\"",
                   "pictures[0].chests.levels[0].description: 301 characters, over the limit of 300"},
        BrokenCase{"IdOverTheLimit", R"("id": "zeta")", R"("id": ")" + std::string(65, 'z') + "\"",
                   "pictures[0].id: 65 characters, over the limit of 64"},
        BrokenCase{"PathOverTheLimit", R"("sprite": "s")", R"("sprite": ")" + std::string(257, 's') + "\"",
                   "pictures[0].chests.levels[0].sprite: 257 characters, over the limit of 256"},
        // Content paths that leave the content folder.
        BrokenCase{"SpriteClimbingOut", R"("sprite": "s")", R"("sprite": "../../../etc/passwd")",
                   "pictures[0].chests.levels[0].sprite: \"../../../etc/passwd\" is not a path inside the content folder"},
        BrokenCase{"SpriteAbsolute", R"("sprite": "s")", R"("sprite": "/etc/passwd")",
                   "pictures[0].chests.levels[0].sprite: \"/etc/passwd\" is not a path inside"},
        BrokenCase{"SpriteClimbingOutPastAFolder", R"("sprite": "s")", R"("sprite": "art/../../content2/x.svg")",
                   "is not a path inside"},
        BrokenCase{"SpriteWithANul", R"("sprite": "s")", R"("sprite": "art/\u0000/../../x.svg")",
                   "\"art/\\u0000/../../x.svg\" is not a path inside"},
        BrokenCase{"ThumbnailAbsolute", R"("thumbnailImage": "t")", R"("thumbnailImage": "/tmp/t.png")",
                   "pictures[0].thumbnailImage: \"/tmp/t.png\" is not a path inside"},
        BrokenCase{"PartImageClimbingOut", R"("partImage": "zeta_b")", R"("partImage": "../zeta_b.svg")",
                   "pictures[0].parts[0].partImage"},
        BrokenCase{"PieceSpriteAbsolute", R"("sideSprites": ["a")", R"("sideSprites": ["/a")",
                   "pieceTemplate.sideSprites[0]: \"/a\" is not a path inside"},
        BrokenCase{"ChestQueueSpriteClimbingOut", R"("remoteDataChestId": "chest_BC1")",
                   R"("remoteDataChestId": "chest_BC1", "chestQueueObject": "../q.svg")",
                   "storage.basicStorageItems[0].levels[0].chestQueueObject: \"../q.svg\" is not a path inside"},
        BrokenCase{"ClipAbsolute", R"("clip": "audio/merge.wav")", R"("clip": "/dev/zero")",
                   "audio.sounds[0].clip: \"/dev/zero\" is not a path inside"}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts at their limits read, a character being one whatever its UTF-8 length; paths that stay
// inside the content folder read as written.
TEST(CatalogueLimitsTest, TextsAtTheLimitsAndPathsInsideTheFolderRead) {
  // All the changes go into one text, so a single read shows that the limits also hold together.
  std::string text = SmallCatalogue();
  std::string wide;
  // 48 characters but 96 bytes: a loader that counted bytes would refuse this name.
  for (int i = 0; i < 48; ++i) wide += "\u00e9";  // é, two bytes each
  // Each search text must still be there after the changes before it. The closing quote in "zeta"
  // keeps that change from hitting zeta_chest, which comes later.
  const std::pair<std::string, std::string> changes[] = {
      {R"("name": "a")", R"("name": ")" + wide + "\""},
      {R"("familyName": "Z")", R"("familyName": ")" + std::string(48, 'Z') + "\""},
      {R"("description": "d")", R"("description": ")" + std::string(300, 'd') + "\""},
      {R"("id": "zeta")", R"("id": ")" + std::string(64, 'z') + "\""},
      {R"("sprite": "s")", R"("sprite": "art/../art/./s.svg")"},
      {R"("thumbnailImage": "t")", R"("thumbnailImage": ")" + std::string(256, 't') + "\""},
  };
  for (const auto& [from, to] : changes) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  std::string error;
  auto data = ReadCatalogueText(text, error);
  ASSERT_NE(data, nullptr) << error;
  // The size is in bytes, 48 times 2, so the name has come through whole and not cut.
  EXPECT_EQ(data->Pictures()[0]->Chests().Levels()[0]->Name().size(), 96u);
  // The path steps out of "art" and back in without leaving the content folder. It must come back
  // as written, with the dots not resolved; "art/../../content2/x.svg" among the broken cases
  // climbs one folder further and is refused.
  EXPECT_EQ(data->Pictures()[0]->Chests().Levels()[0]->Sprite(), "art/../art/./s.svg");
}

// A failed load must leave the manager usable: its lists can still be asked for and are empty, so
// callers get no null to trip over.
TEST(DataManagerTest, AMissingCatalogueIsOneClearErrorAndAnEmptyCatalogue) {
  testing_support::TempDir folder;
  // Set up before Init, so that the error logged there is captured.
  engine::ScopedLogCapture log;
  DataManager data(folder.Path());
  EXPECT_FALSE(data.Init());
  EXPECT_FALSE(data.IsLoaded());
  // Counted and not just searched for, so that a second error for the same missing file fails the
  // test.
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[DataManager] The catalogue could not be loaded: cannot read"), 1);
  EXPECT_NE(data.LoadError().find("catalogue.json"), std::string::npos);
  EXPECT_TRUE(data.PicturesData().empty());
  EXPECT_TRUE(data.AllPiecesData().empty());
  EXPECT_TRUE(data.StorageData().BasicStorageItems().empty());
  // An empty catalogue has a grid of 0 × 0, a size that the loader refuses when it stands in a
  // catalogue's text.
  EXPECT_EQ(data.StorageData().GridSize(), (Vector2Int{0, 0}));
}

TEST(DataManagerTest, LoadsACatalogueFromItsContentFolderAndLoadCompletesAtOnce) {
  testing_support::TempDir folder;
  // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
  // before Init opens the file.
  std::ofstream(folder.Path() / "catalogue.json") << SmallCatalogue();
  DataManager data(folder.Path());
  ASSERT_TRUE(data.Init()) << data.LoadError();
  EXPECT_EQ(data.PicturesData().size(), 2u);
  EXPECT_NE(data.GetPieceTemplate(), nullptr);
  // Index 4 is the last of the five rarity sprites, so the list was read to its end and in order.
  EXPECT_EQ(data.GetPieceTemplate()->raritySprites[4], "5");
  // The task must be complete on return, with no waiting or further steps, even when Init has
  // already loaded the catalogue.
  EXPECT_TRUE(data.Load({}).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace game
