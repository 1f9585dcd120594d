// In the browser there are no programs to start: the system opener's part is the browser's own.
// A web address opens in a new tab (window.open, without access back to this page); a page the
// game ships (a file:// address of the packed content) opens as a copy of the file in a new tab.
#include <emscripten.h>

#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"

namespace engine {
namespace {

// clang-format off
EM_JS(int, OpenInBrowser, (const char* address), {
  var url = UTF8ToString(address);
  if (url.indexOf('file://') === 0) {
    try {
      var path = decodeURIComponent(url.substring('file://'.length));
      var type = /[.]html?$/i.test(path) ? 'text/html' : 'text/plain';
      url = URL.createObjectURL(new Blob([FS.readFile(path)], {type: type}));
    } catch (error) {
      return 0;
    }
  }
  window.open(url, '_blank', 'noopener');
  return 1;
});
// clang-format on

}  // namespace

bool SpawnDetachedProgram(const std::vector<std::string>& argv) {
  if (argv.size() != 2 || argv[0] != kSystemUrlOpener) {
    Log::Warning("[OpenUrl] only web addresses open in the browser");
    return false;
  }
  return OpenInBrowser(argv[1].c_str()) != 0;
}

}  // namespace engine
