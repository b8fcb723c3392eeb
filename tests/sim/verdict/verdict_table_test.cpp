// docs/sim.md's list of verdicts is the table's: every verdict the judge can
// give is documented, and nothing documented is missing from the table.

#include "sim/verdict/verdict.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// The first column of the table headed "| Verdict | The plane |".
std::set<std::string> documentedVerdicts() {
    std::ifstream docs(std::string(VOLMIRA_SOURCE_DIR) + "/docs/sim.md");
    std::set<std::string> names;
    bool inTable = false;
    for (std::string line; std::getline(docs, line);) {
        if (line.starts_with("| Verdict | The plane |")) {
            inTable = true;
            continue;
        }
        if (!inTable || line.starts_with("|---")) {
            continue;
        }
        if (!line.starts_with("| `")) {
            break;
        }
        names.insert(line.substr(3, line.find('`', 3) - 3));
    }
    return names;
}

TEST(VerdictTable, IsTheListDocsSimGives) {
    std::set<std::string> table;
    for (const sim::VerdictRow& row : sim::verdictRows) {
        table.insert(row.name);
        EXPECT_EQ(sim::verdictNamed(row.name), row.verdict) << row.name;
    }
    EXPECT_EQ(table.size(), std::size(sim::verdictRows)) << "two rows share a name";
    EXPECT_EQ(documentedVerdicts(), table);
    EXPECT_EQ(sim::verdictNamed("landed-ish"), std::nullopt);
}

} // namespace
