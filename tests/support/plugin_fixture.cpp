#include "tests/support/plugin_fixture.h"

#include "runtime/entry.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace testing_support {
namespace {

// runScriptBody takes no arguments, so the body it runs lives here. Each runOnScriptFiber call
// replaces it.
std::function<void()> scriptBody;

void runScriptBody() {
    scriptBody();
    // The script never returns. After the body it yields with scriptWait(0) on every frame.
    for (;;) {
        scriptWait(0);
    }
}

} // namespace

void PluginTest::SetUp() {
    previousDirectory = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "volmira-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why the pattern is a mutable string.
    workDirectory = mkdtemp(pattern.data());
    std::filesystem::current_path(workDirectory);
}

void PluginTest::TearDown() {
    std::filesystem::current_path(previousDirectory);
    std::error_code ignored;
    // Owner permissions are restored first, so a test that locked the folder does not stop
    // remove_all. Errors are ignored.
    std::filesystem::permissions(workDirectory, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(workDirectory, ignored);
}

void PluginTest::loadPlugin() { host::loadModule(onModuleNotification); }

void PluginTest::writeFile(const std::string& name, const std::string& text) {
    std::ofstream(workDirectory / name, std::ios::binary) << text;
}

std::string PluginTest::readFile(const std::string& name) const {
    std::ifstream file(workDirectory / name, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

std::vector<std::string> PluginTest::logLines() const {
    std::vector<std::string> lines;
    std::istringstream log(readFile("Volmira.log"));
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line);
    }
    return lines;
}

void PluginTest::runOnScriptFiber(std::function<void()> body) {
    scriptBody = std::move(body);
    scriptRegister(host::moduleHandle(), runScriptBody);
    // Only this one frame runs. A body that waits longer continues only in frames the test runs
    // itself.
    host::runFrames(1);
}

std::vector<host::NativeCall> PluginTest::callsTo(std::uint64_t hash) {
    std::vector<host::NativeCall> matching;
    for (const host::NativeCall& call : host::recordedCalls()) {
        if (call.hash == hash) {
            matching.push_back(call);
        }
    }
    return matching;
}

} // namespace testing_support
