/*
 * Runs a table of paths through IsPathInsideFolder and ResolveInsideFolder and requires both to
 * give the same verdict for each.
 */
#include "engine/platform/ContentPath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ContentPathTest, OnlyRelativePathsThatStayInsideTheFolderResolve) {
  struct Case {
    std::string path;
    bool inside;
  };
  // "art/sub/../../x.svg" goes two down and two up and stays inside; "art/../../x.svg" climbs one
  // too many. The length 17 keeps the text after the zero byte, which a plain literal would lose.
  const Case cases[] = {
      {"art/items/coin_1.svg", true},
      {"catalogue.json", true},
      {"./art/x.svg", true},
      {"art/../art/x.svg", true},
      {"art/sub/../../x.svg", true},
      {"art/", true},
      {"..\\..\\etc\\passwd", true},  // one odd file name on this system, not a climb
      {"", false},
      {"../../../etc/passwd", false},
      {"..", false},
      {"art/../../x.svg", false},
      {"art/./../../x.svg", false},
      {"/etc/passwd", false},
      {"//server/share/x.svg", false},
      {std::string("art/\0/../../x.svg", 17), false},
      {"art/x\n.svg", false},
      {"art/x\x7f.svg", false},
  };
  const std::filesystem::path folder = "/srv/content";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(engine::IsPathInsideFolder(c.path), c.inside);
    const auto resolved = engine::ResolveInsideFolder(folder, c.path);
    EXPECT_EQ(resolved.has_value(), c.inside);
    if (resolved) {
      // The path is joined as written, with its dots kept.
      EXPECT_EQ(*resolved, folder / c.path);
    }
  }
}

}  // namespace
