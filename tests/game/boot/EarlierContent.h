// A content folder as an earlier release shipped it: the shipped art and catalogue with only the
// first pictures of the collection, so tests can play a save across a content update.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "game/boot/BootFixture.h"

namespace game::testing {

// Writes into `folder` the shipped content with the catalogue's pictures cut to the first
// `pictures`; returns the folder.
inline std::filesystem::path WriteContentWithFirstPictures(const std::filesystem::path& folder, std::size_t pictures) {
  const std::filesystem::path shipped = ShippedContent();
  std::filesystem::create_directories(folder);
  std::filesystem::copy(shipped / "art", folder / "art",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::ifstream in(shipped / "catalogue.json");
  nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(in);
  auto& list = catalogue["pictures"];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::min(pictures, list.size())), list.end());
  std::ofstream(folder / "catalogue.json") << catalogue.dump(2);
  return folder;
}

}  // namespace game::testing
