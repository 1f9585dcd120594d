/*
 * Runs the catalogue checks and the remote document checks in turn and gathers their problems in
 * one report. The catalogue's own checks and the file checks run only if it could be read, while
 * the documents are obtained and checked either way. The cross-checks need both, so a failure in
 * one half does not hide the problems of the other.
 */
#include "game/validation/ContentValidator.h"

#include "game/core/CatalogueReader.h"
#include "game/validation/CatalogueChecks.h"
#include "game/validation/ContentFileChecks.h"
#include "game/validation/DocumentChecks.h"
#include "game/validation/RemoteDocumentSet.h"

namespace game {

ValidationReport ValidateContent(const ValidationInputs& inputs) {
  ValidationReport report;
  const std::filesystem::path catalogueFile = inputs.contentFolder / kCatalogueFileName;
  const std::string catalogueLabel = catalogueFile.string();

  std::string error;
  std::unique_ptr<InGameDataSo> data = ReadCatalogueFile(catalogueFile, error);
  if (!data) {
    // The reader's message starts with the file's path; keep only the part naming the member.
    const std::string prefix = catalogueLabel + ": ";
    // rfind from position 0 is a prefix test, so a message that does not begin with the path is
    // kept whole.
    if (error.rfind(prefix, 0) == 0) error.erase(0, prefix.size());
    report.AddError(catalogueLabel, "", "", error + " — the game rejects the whole catalogue and stops loading");
  } else {
    CheckCatalogue(*data, catalogueLabel, report);
    CheckContentFiles(*data, inputs.contentFolder,
                      inputs.clipFolders.empty() ? std::vector{inputs.contentFolder} : inputs.clipFolders,
                      catalogueLabel, report);
  }

  std::optional<RemoteDocumentSet> documents =
      inputs.remoteConfigUrl ? FetchRemoteDocuments(*inputs.remoteConfigUrl, report)
                             : std::optional(ReadDefaultRemoteDocuments(report));
  // An empty optional, possible when the documents come from a URL, skips both document checks.
  if (documents) {
    CheckDocuments(*documents, report);
    if (data) CheckDocumentsAgainstCatalogue(*documents, *data, catalogueLabel, report);
  }
  return report;
}

}  // namespace game
