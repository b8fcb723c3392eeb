#pragma once
// Reading the figures README.md and the pages of docs/ state, to hold each to
// what the command named beside it prints.

#include <map>
#include <string>
#include <vector>

namespace page_figures {

// The pages that state figures, from the repository's root.
inline const std::vector<std::string> pages = {"README.md", "docs/players.md", "docs/results.md",
                                               "docs/world.md", "docs/reliability.md"};

std::string pageText(const std::string& page);

// A figure a page states: `pattern`'s one group, read with every run of
// whitespace as one space (a sentence wraps where it likes), must be the
// figure `measured` names; within `within` of it where the figure was measured
// from rounded files rather than printed.
struct Claim {
    std::string page;
    std::string pattern;
    std::string measured;
    double within = 0.0;
};

// Each claim found on its page, its figure the measured one.
void expectClaims(const std::vector<Claim>& claims,
                  const std::map<std::string, std::string>& measured);

// 7460 as "7,460", as the pages write a count.
std::string withCommas(long long number);
std::string fixed(double number, int decimals);

// A Markdown table: its header's cells and its rows' cells, and the command
// in backticks last named on the line above it.
struct PageTable {
    std::string page;
    std::string command;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// Every table of the pages whose first header cell is `firstColumn`.
std::vector<PageTable> tablesHeaded(const std::string& firstColumn);

} // namespace page_figures
