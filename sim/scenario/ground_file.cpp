/*
 * Parses a plain-text height grid: "origin X Y", "spacing S", "size COLUMNS ROWS", then COLUMNS ×
 * ROWS heights, with # comments running to the end of a line. Words reads the whole file up to a
 * size cap and hands out one word at a time. loadGroundGrid asks for the words in that fixed
 * order, and every failure throws InputError prefixed with the file's name.
 */
#include "sim/scenario/ground_file.h"

#include "sim/checks/path_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {
namespace {

// Each side must be a whole number from 2 to this; even so, mostSamples caps the product more
// tightly than 10000 × 10000.
constexpr int largestSide = 10000;
// Four million heights (32 MB as the world holds them) cover 100 km square at
// 50 m; the file that holds them, with comments, fits in 64 MiB.
constexpr std::int64_t mostSamples = 4'000'000;
// 64 MiB, the largest file readInputFile is asked to read.
constexpr std::uintmax_t largestFile = std::uintmax_t{64} << 20;

// The file's words, taken one at a time: a grid is millions of them.
class Words {
  public:
    explicit Words(const std::filesystem::path& file)
        : file(file), text(readInputFile(file, largestFile)) {
        // Primes the first word, so word always holds the current one.
        advance();
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw InputError(file.string() + ": " + what);
    }

    void keyword(const char* expected) {
        // The keyword must match the whole word exactly, case included.
        if (!done() && word == expected) {
            advance();
            return;
        }
        fail(std::string("expected \"") + expected + "\"" + found());
    }

    double number(const char* what) {
        if (done()) {
            fail(std::string("expected ") + what + found());
        }
        std::size_t used = 0;
        double value = 0.0;
        try {
            value = std::stod(word, &used);
        } catch (const std::exception&) {
            // stod throws on text that is not a number or is out of range; both are treated like a
            // partial parse.
            used = 0;
        }
        // The whole word must be used: "12m" stops after 2 of 3 characters and fails, while "nan"
        // and "inf" parse but are rejected as not finite.
        if (used != word.size() || !std::isfinite(value)) {
            fail(std::string("expected ") + what + found());
        }
        advance();
        return value;
    }

    int side(const char* what) {
        const double value = number(what);
        // "3.5" and "1" fail, while "1e3" passes as 1000.
        if (value != std::floor(value) || value < 2 || value > largestSide) {
            fail(std::string(what) + " must be a whole number from 2 to " +
                 std::to_string(largestSide));
        }
        return static_cast<int>(value);
    }

    bool done() const { return word.empty(); }

  private:
    // To the next word, past white space and comments; an empty word at the end.
    void advance() {
        for (;;) {
            while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) {
                ++next;
            }
            if (next < text.size() && text[next] == '#') {
                // A comment runs to the newline or, when there is none, to the end of the text.
                next = std::min(text.find('\n', next), text.size());
                continue;
            }
            break;
        }
        const std::size_t start = next;
        while (next < text.size() && !std::isspace(static_cast<unsigned char>(text[next])) &&
               text[next] != '#') {
            ++next;
        }
        // At the end start equals next, so the word is empty, which done() reads as the end of the
        // file.
        word.assign(text, start, next - start);
    }

    std::string found() const {
        return done() ? ", found the end of the file" : ", found \"" + word + "\"";
    }

    std::filesystem::path file;
    std::string text;
    std::size_t next = 0;
    std::string word;
};

} // namespace

world::HeightGrid loadGroundGrid(const std::filesystem::path& file) {
    Words words(file);
    words.keyword("origin");
    const double originX = words.number("the origin's x");
    const double originY = words.number("the origin's y");
    words.keyword("spacing");
    const double spacing = words.number("the spacing");
    // The spacing is already finite here, so this rejects only zero and negative values.
    if (!(spacing > 0.0)) {
        words.fail("the spacing must be above 0");
    }
    words.keyword("size");
    const int columns = words.side("the number of columns");
    const int rows = words.side("the number of rows");
    // The product is taken in 64 bits; for example, 3000 × 2000 = 6,000,000 exceeds the limit and
    // fails.
    if (std::int64_t{columns} * rows > mostSamples) {
        words.fail("at most " + std::to_string(mostSamples) + " heights (columns x rows); " +
                   std::to_string(columns) + " x " + std::to_string(rows) + " is more");
    }
    std::vector<double> heights;
    heights.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int i = 0; i < columns * rows; ++i) {
        // Too few heights fail here with "found the end of the file".
        heights.push_back(words.number("a height"));
    }
    if (!words.done()) {
        words.fail("more heights than " + std::to_string(columns) + " x " + std::to_string(rows));
    }
    return {originX, originY, spacing, columns, rows, std::move(heights)};
}

} // namespace sim
