// A link on a page leads somewhere: when a page moves or a heading is renamed,
// every link to it must follow, or the reader lands on nothing.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path root = VOLMIRA_SOURCE_DIR;

std::string textOf(const fs::path& file) {
    std::ifstream input(file);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
}

// The anchors of a page's headings, as GitHub makes them: lower case, spaces
// as hyphens, every other mark but hyphens and underscores dropped.
std::set<std::string> anchorsOf(const fs::path& page) {
    std::set<std::string> anchors;
    std::stringstream lines(textOf(page));
    bool fenced = false;
    for (std::string line; std::getline(lines, line);) {
        fenced = fenced != (line.rfind("```", 0) == 0);
        if (fenced || line.rfind('#', 0) != 0) {
            continue;
        }
        std::string anchor;
        for (const char c : line.substr(line.find_first_not_of('#'))) {
            const auto byte = static_cast<unsigned char>(c);
            if (std::isalnum(byte) != 0 || c == '-' || c == '_' || byte >= 0x80) {
                anchor += static_cast<char>(std::tolower(byte));
            } else if (c == ' ') {
                anchor += '-';
            }
        }
        anchors.insert(anchor.substr(anchor.find_first_not_of('-')));
    }
    return anchors;
}

std::vector<fs::path> pages() {
    std::vector<fs::path> found = {root / "README.md", root / "DEVELOPERS.md",
                                   root / "CHANGELOG.md", root / "bench" / "results.md"};
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "docs")) {
        if (entry.path().extension() == ".md") {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Every page with each text in it that `pattern`'s group `group` matches.
std::vector<std::pair<fs::path, std::string>> found(const std::regex& pattern, int group) {
    std::vector<std::pair<fs::path, std::string>> matches;
    for (const fs::path& page : pages()) {
        const std::string text = textOf(page);
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end;
             ++match) {
            matches.emplace_back(page, (*match)[group].str());
        }
    }
    return matches;
}

TEST(PageLinks, EveryLinkLeadsToAFileAndItsHeading) {
    for (const auto& [page, target] : found(std::regex(R"(\]\(([^)\s]+)\))"), 1)) {
        if (target.find("://") != std::string::npos) {
            continue;
        }
        SCOPED_TRACE(fs::relative(page, root).string() + ": " + target);
        const auto hash = target.find('#');
        const fs::path file = hash == 0 ? page : page.parent_path() / target.substr(0, hash);
        ASSERT_TRUE(fs::exists(file)) << "no such file";
        if (hash != std::string::npos) {
            EXPECT_EQ(anchorsOf(file).count(target.substr(hash + 1)), 1U) << "no such heading";
        }
    }
}

// A page named in passing, as "docs/sim.md" or `docs/flight.svg`, exists too.
TEST(PageLinks, EveryDocsPathNamedExists) {
    for (const auto& [page, named] : found(std::regex(R"(\bdocs/[A-Za-z0-9_.-]+\.(md|svg))"), 0)) {
        EXPECT_TRUE(fs::exists(root / named))
            << fs::relative(page, root).string() << " names " << named;
    }
}

} // namespace
