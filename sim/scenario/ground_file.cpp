#include "sim/scenario/ground_file.h"

#include "sim/checks/path_checks.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {
namespace {

constexpr int largestSide = 10000;

class Words {
  public:
    explicit Words(const std::filesystem::path& file) : file(file) {
        checkInputFile(file);
        std::ifstream input(file, std::ios::binary);
        if (!input) {
            fail("cannot be read");
        }
        std::string line;
        while (std::getline(input, line)) {
            line = line.substr(0, line.find('#'));
            std::istringstream words(line);
            std::string word;
            while (words >> word) {
                text.push_back(word);
            }
        }
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw InputError(file.string() + ": " + what);
    }

    void keyword(const char* expected) {
        if (next != text.size() && text[next] == expected) {
            ++next;
            return;
        }
        fail(std::string("expected \"") + expected + "\"" + found());
    }

    double number(const char* what) {
        if (next == text.size()) {
            fail(std::string("expected ") + what + found());
        }
        const std::string& word = text[next];
        std::size_t used = 0;
        double value = 0.0;
        try {
            value = std::stod(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != word.size() || !std::isfinite(value)) {
            fail(std::string("expected ") + what + found());
        }
        ++next;
        return value;
    }

    int side(const char* what) {
        const double value = number(what);
        if (value != std::floor(value) || value < 2 || value > largestSide) {
            fail(std::string(what) + " must be a whole number from 2 to " +
                 std::to_string(largestSide));
        }
        return static_cast<int>(value);
    }

    bool done() const { return next == text.size(); }

  private:
    std::string found() const {
        return next == text.size() ? ", found the end of the file"
                                   : ", found \"" + text[next] + "\"";
    }

    std::filesystem::path file;
    std::vector<std::string> text;
    std::size_t next = 0;
};

} // namespace

world::HeightGrid loadGroundGrid(const std::filesystem::path& file) {
    Words words(file);
    words.keyword("origin");
    const double originX = words.number("the origin's x");
    const double originY = words.number("the origin's y");
    words.keyword("spacing");
    const double spacing = words.number("the spacing");
    if (!(spacing > 0.0)) {
        words.fail("the spacing must be above 0");
    }
    words.keyword("size");
    const int columns = words.side("the number of columns");
    const int rows = words.side("the number of rows");
    std::vector<double> heights;
    heights.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int i = 0; i < columns * rows; ++i) {
        heights.push_back(words.number("a height"));
    }
    if (!words.done()) {
        words.fail("more heights than " + std::to_string(columns) + " x " + std::to_string(rows));
    }
    return {originX, originY, spacing, columns, rows, std::move(heights)};
}

} // namespace sim
