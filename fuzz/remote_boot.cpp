// A fetched body (one JSON object of key -> document, as the server answers) through the reading
// of the fetch, then activated as the server's values for a whole headless boot and a few moves.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "sdk/remote_config/FetchedDocuments.h"

namespace {
constexpr int kMoves = 20;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string error;
  const auto documents = sdk::ParseFetchedDocuments(fuzz::AsText(data, size), error);
  if (!documents) return 0;
  fuzz::BootAndPlay(fuzz::FreshDataFolder(), *documents, kMoves);
  return 0;
}
