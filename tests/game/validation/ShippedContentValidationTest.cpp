// The shipped content folder with the built-in remote documents must validate clean: this is the
// gate that keeps authored data and default tuning consistent with what the game requires.
#include <gtest/gtest.h>

#include "game/audio/AudioClipCache.h"
#include "game/core/CatalogueReader.h"
#include "game/validation/CatalogueChecks.h"
#include "game/validation/ContentValidator.h"
#include "game/validation/DocumentChecks.h"
#include "game/validation/RemoteDocumentSet.h"
#include "game/validation/ValidationFixtures.h"

namespace {

using namespace validation_testing;

TEST(ShippedContentValidation, CatalogueAndBuiltInDefaultsPassEveryDataCheck) {
  const std::filesystem::path folder = ShippedContentFolder();
  std::string error;
  auto data = game::ReadCatalogueFile(folder / game::kCatalogueFileName, error);
  ASSERT_NE(data, nullptr) << error;

  game::ValidationReport report;
  game::CheckCatalogue(*data, "catalogue.json", report);
  const game::RemoteDocumentSet documents = game::ReadDefaultRemoteDocuments(report);
  game::CheckDocuments(documents, report);
  game::CheckDocumentsAgainstCatalogue(documents, *data, "catalogue.json", report);
  EXPECT_EQ(report.ErrorCount(), 0) << Describe(report);
}

// Sprites are looked for in the content folder, clips also where this build synthesises them.
TEST(ShippedContentValidation, EverySpriteAndSoundTheCatalogueNamesIsPresent) {
  const std::filesystem::path folder = ShippedContentFolder();
  const game::ValidationReport report = game::ValidateContent({folder, game::DefaultClipFolders(folder), {}});
  EXPECT_EQ(report.ErrorCount(), 0) << Describe(report);
}

}  // namespace
