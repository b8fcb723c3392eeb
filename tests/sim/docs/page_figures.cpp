/*
 * Reads the Markdown pages listed in the header from the source tree and checks the figures they
 * state. expectClaims flattens each page's whitespace and searches it for a claim's pattern. It
 * then compares the first captured group with the named measured figure, either exactly or within
 * a tolerance. tablesHeaded scans every page line by line for pipe tables whose first header cell
 * matches, and keeps each table's cells with the backticked command found last on the nearest
 * non-blank line before the table. withCommas and fixed format numbers the way the pages write
 * them.
 */
#include "tests/sim/docs/page_figures.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace page_figures {

namespace {

// The leading pipe is dropped, then the text is split at each pipe and each cell is trimmed of
// spaces. A trailing pipe adds no empty cell, because getline extracts nothing there and the loop
// ends: "| a | b |" gives {"a", "b"}.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) {
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// The last `volmira-sim ...` in backticks on the line.
std::string commandOn(const std::string& line) {
    static const std::regex command("`(volmira-sim [^`]*)`");
    std::string last;
    // Every match is walked and each one overwrites the previous, so the rightmost command on the
    // line wins.
    for (std::sregex_iterator found(line.begin(), line.end(), command), end; found != end;
         ++found) {
        last = (*found)[1].str();
    }
    return last;
}

} // namespace

// Pages are found under VOLMIRA_SOURCE_DIR. A page that cannot be opened records a test failure
// but still returns, with empty text.
std::string pageText(const std::string& page) {
    std::ifstream file(std::string(VOLMIRA_SOURCE_DIR) + "/" + page);
    EXPECT_TRUE(file) << page;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void expectClaims(const std::vector<Claim>& claims,
                  const std::map<std::string, std::string>& measured) {
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.page + ": " + claim.pattern);
        const std::string text =
            std::regex_replace(pageText(claim.page), std::regex(R"(\s+)"), " ");
        std::smatch said;
        ASSERT_TRUE(std::regex_search(text, said, std::regex(claim.pattern)))
            << "the page no longer says it; move the claim with the sentence";
        // The figure's name must be in the measured map before it is looked up, so a misspelled
        // name fails here rather than throwing in at().
        ASSERT_EQ(measured.count(claim.measured), 1U) << claim.measured;
        // With a tolerance, both sides are parsed as numbers. Without one, the strings must match
        // exactly, so the page must use the same commas and decimals that withCommas or fixed
        // produce.
        if (claim.within > 0.0) {
            EXPECT_NEAR(std::stod(said[1].str()), std::stod(measured.at(claim.measured)),
                        claim.within)
                << claim.measured;
        } else {
            EXPECT_EQ(said[1].str(), measured.at(claim.measured)) << claim.measured;
        }
    }
}

std::string withCommas(long long number) {
    std::string digits = std::to_string(number < 0 ? -number : number);
    // Commas are inserted from the right so earlier positions do not shift. For 123456 the only
    // insertion is at 3, giving "123,456". For -7460 the digits "7460" get one comma at 1, and the
    // sign is added back as "-7,460".
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return (number < 0 ? "-" : "") + digits;
}

std::string fixed(double number, int decimals) {
    char text[64];
    // The precision is passed through %.*f, so fixed(2.345, 2) rounds the way printf does.
    std::snprintf(text, sizeof text, "%.*f", decimals, number);
    return text;
}

std::vector<PageTable> tablesHeaded(const std::string& firstColumn) {
    std::vector<PageTable> tables;
    for (const std::string& page : pages) {
        std::stringstream text(pageText(page));
        std::string before; // the last line with text that was no table's
        PageTable* table = nullptr;
        for (std::string line; std::getline(text, line);) {
            // Any line that does not start with a pipe ends the current table. Only non-blank
            // lines replace `before`, so a blank line between a command and its table keeps that
            // command.
            if (line.rfind('|', 0) != 0) {
                table = nullptr;
                if (line.find_first_not_of(' ') != std::string::npos) {
                    before = line;
                }
                continue;
            }
            const std::vector<std::string> cells = cellsOf(line);
            if (table == nullptr) {
                // Tables with a different first header cell are skipped row by row, because
                // `table` stays null until a matching header arrives.
                if (cells.empty() || cells.front() != firstColumn) {
                    continue;
                }
                tables.push_back({page, commandOn(before), cells, {}});
                // The pointer into `tables` stays valid while rows are added. Another push_back
                // happens only after a non-table line has reset it to null.
                table = &tables.back();
            } else if (cells.front().find_first_not_of("-:") != std::string::npos) {
                table->rows.push_back(cells);
            }
        }
    }
    return tables;
}

} // namespace page_figures
