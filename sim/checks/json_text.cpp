#include "sim/checks/json_text.h"

#include "sim/checks/input_error.h"
#include "sim/checks/short_text.h"

#include <cstdint>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace sim {
namespace {

// Builds the document as the ordinary parser does and keeps the key path of
// the value being read, so that a number too large for a double is refused
// where it stands.
class PathKeepingParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

  public:
    PathKeepingParser(nlohmann::json& result, std::string file)
        : Base(result), file(std::move(file)) {}

    bool null() { return begin() && Base::null(); }
    bool boolean(bool value) { return begin() && Base::boolean(value); }
    bool number_integer(std::int64_t value) { return begin() && Base::number_integer(value); }
    bool number_unsigned(std::uint64_t value) { return begin() && Base::number_unsigned(value); }
    bool number_float(double value, const std::string& text) {
        return begin() && Base::number_float(value, text);
    }
    bool string(std::string& value) { return begin() && Base::string(value); }
    bool binary(nlohmann::json::binary_t& value) { return begin() && Base::binary(value); }
    bool start_object(std::size_t size) {
        begin();
        open.push_back({false, 0, {}, {}});
        return Base::start_object(size);
    }
    bool key(std::string& name) {
        open.back().key = name;
        // The library keeps the last of two equal keys without a word: a
        // file that says one thing twice is refused instead.
        if (!open.back().keys.insert(name).second) {
            refuse(pathOfNext(), "given more than once");
        }
        return Base::key(name);
    }
    bool end_object() {
        open.pop_back();
        return Base::end_object();
    }
    bool start_array(std::size_t size) {
        begin();
        open.push_back({true, 0, {}, {}});
        return Base::start_array(size);
    }
    bool end_array() {
        open.pop_back();
        return Base::end_array();
    }
    template <typename Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        if constexpr (std::is_same_v<Exception, nlohmann::json::out_of_range>) {
            // Appended, not concatenated: GCC 12 warns of an overlap that is not there.
            std::string what = "out of range: ";
            what += token;
            refuse(pathOfNext(), what);
        }
        return Base::parse_error(position, token, error);
    }

  private:
    [[noreturn]] void refuse(const std::string& path, const std::string& what) const {
        throw InputError(shortText(file) + ": " + (path.empty() ? "" : shortText(path) + ": ") +
                         what);
    }

    struct Level {
        bool array;
        std::size_t values;         // begun so far, in an array
        std::string key;            // the last key read, in an object
        std::set<std::string> keys; // every key read, in an object
    };

    bool begin() {
        if (!open.empty() && open.back().array) {
            ++open.back().values;
        }
        return true;
    }

    // The path of the value the parser is about to read: in an array, the
    // next element's; in each enclosing array, the element being read.
    std::string pathOfNext() const {
        std::string path;
        for (std::size_t level = 0; level < open.size(); ++level) {
            const Level& at = open[level];
            if (at.array) {
                const std::size_t values = level + 1 == open.size() ? at.values : at.values - 1;
                path += '[';
                path += std::to_string(values);
                path += ']';
            } else {
                path += path.empty() ? "" : ".";
                path += at.key;
            }
        }
        return path;
    }

    std::string file;
    std::vector<Level> open;
};

} // namespace

nlohmann::json parseJsonText(const std::string& text, const std::string& file) {
    nlohmann::json document;
    PathKeepingParser parser(document, file);
    try {
        nlohmann::json::sax_parse(text, &parser, nlohmann::json::input_format_t::json, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        // what() reads "[json.exception.parse_error.101] parse error at line L,
        // column C: <the library's account, quoting the input>": only where.
        std::string message = error.what();
        const std::size_t start = message.find("] ");
        message = start == std::string::npos ? message : message.substr(start + 2);
        message = message.substr(0, message.find(": "));
        throw InputError(shortText(file) + ": not valid JSON: " + shortText(message));
    }
    return document;
}

} // namespace sim
