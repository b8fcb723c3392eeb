#pragma once
// Each test runs in its own process (gtest_discover_tests), so the plugin's
// module-level state is fresh; the fixture gives it a scratch working directory.

#include "host/stand_in.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testing_support {

class PluginTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the plugin as the loader would; its script starts on the next frame.
    void loadPlugin();
    void writeFile(const std::string& name, const std::string& text);
    std::string readFile(const std::string& name) const;
    std::vector<std::string> logLines() const;

    // Runs `body` on the script fibre during the next frame, then idles there.
    void runOnScriptFiber(std::function<void()> body);

    static std::vector<host::NativeCall> callsTo(std::uint64_t hash);

    std::filesystem::path workDirectory;

  private:
    std::filesystem::path previousDirectory;
};

} // namespace testing_support
