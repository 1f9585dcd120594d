/*
 * Fills a record through one RemoteDocumentReader, whose first failure rejects the whole record.
 */
#include "game/config/PrivacyPolicyData.h"

namespace game {

std::optional<PrivacyPolicyData> PrivacyPolicyData::Parse(const RemoteJson& document, std::string& error) {
  RemoteDocumentReader reader;
  PrivacyPolicyData data;
  if (reader.RequireObject(document, "the document")) {
    data._privacyNoticeLink = reader.String(document, "PrivacyNoticeLink");
    data._termsOfService = reader.String(document, "TermsOfService");
    data._responsiblePlay = reader.String(document, "ResponsiblePlay");
    data._forceShowCounter = reader.Int(document, "ForceShowCounter");
  }
  // One check after all the reads is enough, because a failed read only marks the reader; by then
  // the record may be partly filled, so it is dropped.
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  return data;
}

}  // namespace game
