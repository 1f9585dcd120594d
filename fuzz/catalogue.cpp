// The design-time catalogue's text (content/catalogue.json) through its reader and the load.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/core/CatalogueReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string error;
  game::ReadCatalogueText(fuzz::AsText(data, size), error);
  return 0;
}
