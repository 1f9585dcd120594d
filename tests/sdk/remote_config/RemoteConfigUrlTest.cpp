// Where the fetch URL comes from: the command line wins over the environment; empty means none.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sdk/remote_config/RemoteConfigUrl.h"

namespace {

// Sets the variable for one scope, or removes it when given null, and puts back in the destructor
// what it found, so a value in the surrounding shell neither reaches a case nor gets lost.
class EnvironmentVariable {
 public:
  explicit EnvironmentVariable(const char* value) {
    // The old value is copied first because setenv may invalidate the pointer that getenv
    // returned; an empty optional records that the variable was not set at all.
    if (const char* old = std::getenv(sdk::kRemoteConfigUrlVariable)) previous_ = old;
    if (value) {
      setenv(sdk::kRemoteConfigUrlVariable, value, 1);
    } else {
      unsetenv(sdk::kRemoteConfigUrlVariable);
    }
  }
  ~EnvironmentVariable() {
    if (previous_) {
      setenv(sdk::kRemoteConfigUrlVariable, previous_->c_str(), 1);
    } else {
      unsetenv(sdk::kRemoteConfigUrlVariable);
    }
  }

 private:
  std::optional<std::string> previous_;
};

TEST(RemoteConfigUrlTest, CommandLineThenEnvironmentThenNone) {
  struct Case {
    std::optional<std::string> commandLine;
    const char* environment;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {std::nullopt, nullptr, std::nullopt},
      {std::nullopt, "", std::nullopt},
      {std::nullopt, "file:///tmp/env.json", "file:///tmp/env.json"},
      {"https://example.test/c.json", "file:///tmp/env.json", "https://example.test/c.json"},
      {"", "file:///tmp/env.json", "file:///tmp/env.json"},
      {"http://127.0.0.1:8080/c", nullptr, "http://127.0.0.1:8080/c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment ? c.environment : "(unset)");
    EnvironmentVariable variable(c.environment);
    EXPECT_EQ(sdk::ResolveRemoteConfigUrl(c.commandLine), c.expected);
    // Without a command line value the environment alone decides, so both functions must agree; in
    // other rows the expected URL may come from the command line.
    if (!c.commandLine) {
      EXPECT_EQ(sdk::RemoteConfigUrlFromEnvironment(), c.expected);
    }
  }
}

}  // namespace
