// Document "privacy_policy" (no built-in default): the web addresses the privacy popup and the
// settings open. Empty until a server value was activated.
#pragma once

#include <optional>
#include <string>

#include "game/config/RemoteDocumentReader.h"

namespace game {

class PrivacyPolicyData {
 public:
  const std::string& PrivacyNoticeLink() const { return _privacyNoticeLink; }
  const std::string& TermsOfService() const { return _termsOfService; }
  const std::string& ResponsiblePlay() const { return _responsiblePlay; }
  // Carried in the document; the game does not use it.
  int ForceShowCounter() const { return _forceShowCounter; }

  static std::optional<PrivacyPolicyData> Parse(const RemoteJson& document, std::string& error);

 private:
  std::string _privacyNoticeLink;
  std::string _termsOfService;
  std::string _responsiblePlay;
  int _forceShowCounter = 0;
};

}  // namespace game
