// A tiny content folder for simulations whose outcome can be worked out by hand: the shipped
// catalogue with every picture cut down to one part of a single RARITY_1 position, and remote
// documents that make every spin bring exactly one level-1 picture chest (one RARITY_1 piece).
#pragma once

#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/boot/BootFixture.h"
#include "support/TempDir.h"

namespace game::simulation::testing {

inline void WriteTinyCatalogue(const std::filesystem::path& folder) {
  std::ifstream shipped(game::testing::ShippedContent() / "catalogue.json");
  nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(shipped);
  catalogue["pieces"].push_back({{"edges", {"Straight", "Straight", "Straight", "Straight"}}});
  auto& pictures = catalogue["pictures"];
  pictures.erase(pictures.begin() + 3, pictures.end());  // three pictures: the cases count on them
  for (auto& picture : catalogue["pictures"]) {
    auto part = picture["parts"][0];
    part["grid"]["gridEdgeSize"] = 1;
    part["grid"]["pieces"] = nlohmann::ordered_json::array({{{"id", "jp_1_1_1_1"}, {"rarity", "RARITY_1"}}});
    picture["parts"] = nlohmann::ordered_json::array({part});
  }
  std::ofstream(folder / "catalogue.json") << catalogue.dump(2);
}

// `basic` is the "basic" document; `ads` the "ads" document (none: no adverts).
inline std::map<std::string, std::string> TinyDocuments(const std::string& basic, const std::string& ads = {}) {
  std::map<std::string, std::string> documents = {
      {"basic", basic},
      {"slot_results", R"({"Results": {"one_chest": {"Content": [0, 0, 1], "Weight": 1, "ItemSame": true,
                          "SignSame": false}}})"},
      {"slot_items", R"({"PictureSignWeight": 40, "NoPictureSignWeight": 80, "SlotStorageItems": {
           "a": {"StorageItemId": "picture_taurus_chest", "Level": 1, "Weight": 1},
           "b": {"StorageItemId": "picture_gemini_chest", "Level": 1, "Weight": 1},
           "c": {"StorageItemId": "picture_cancer_chest", "Level": 1, "Weight": 1}}})"},
  };
  if (!ads.empty()) documents["ads"] = ads;
  return documents;
}

}  // namespace game::simulation::testing
