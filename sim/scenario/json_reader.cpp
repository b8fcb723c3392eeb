#include "sim/scenario/json_reader.h"

#include "sim/scenario/scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace sim {
namespace {

// Far beyond any coordinate, speed or mass of the world, and small enough that
// every value stays finite as a float on its way to the plugin.
constexpr double largestNumber = 1e9;

} // namespace

JsonNode::JsonNode(const nlohmann::json& json, std::string fileName, std::string path)
    : value(json), file(std::move(fileName)), keyPath(std::move(path)) {}

void JsonNode::fail(const std::string& what) const {
    throw ScenarioError(file + ": " + (keyPath.empty() ? "" : keyPath + ": ") + what);
}

void JsonNode::expect(bool ok, const char* what) const {
    if (!ok) {
        fail(std::string("expected ") + what);
    }
}

void JsonNode::allowKeys(std::initializer_list<std::string_view> known) const {
    expect(value.is_object(), "an object");
    for (const auto& [key, ignored] : value.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            JsonNode(value, file, keyPath.empty() ? key : keyPath + "." + key).fail("unknown key");
        }
    }
}

bool JsonNode::has(std::string_view key) const { return value.is_object() && value.contains(key); }

JsonNode JsonNode::operator[](std::string_view key) const {
    std::optional<JsonNode> child = optional(key);
    if (!child) {
        JsonNode(value, file, keyPath.empty() ? std::string(key) : keyPath + "." + std::string(key))
            .fail("required");
    }
    return *child;
}

std::optional<JsonNode> JsonNode::optional(std::string_view key) const {
    expect(value.is_object(), "an object");
    auto found = value.find(key);
    if (found == value.end()) {
        return std::nullopt;
    }
    return JsonNode(*found, file,
                    keyPath.empty() ? std::string(key) : keyPath + "." + std::string(key));
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::members() const {
    expect(value.is_object(), "an object");
    std::vector<std::pair<std::string, JsonNode>> result;
    for (const auto& [key, member] : value.items()) {
        result.emplace_back(key,
                            JsonNode(member, file, keyPath.empty() ? key : keyPath + "." + key));
    }
    return result;
}

std::size_t JsonNode::size() const {
    expect(value.is_array(), "an array");
    return value.size();
}

JsonNode JsonNode::operator[](std::size_t index) const {
    return JsonNode(value.at(index), file, keyPath + "[" + std::to_string(index) + "]");
}

double JsonNode::number() const {
    expect(value.is_number(), "a number");
    const double number = value.get<double>();
    if (!(std::fabs(number) <= largestNumber)) {
        fail("out of range: must be within -1e9 to 1e9");
    }
    return number;
}

int JsonNode::integer() const {
    expect(value.is_number_integer(), "a whole number");
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                          : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        fail("out of range for a whole number");
    }
    return value.get<int>();
}

std::string JsonNode::text() const {
    expect(value.is_string(), "a string");
    return value.get<std::string>();
}

world::Vec3 JsonNode::point3() const {
    expect(value.is_array() && value.size() == 3 &&
               std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); }),
           "[x, y, z]");
    return {(*this)[0].number(), (*this)[1].number(), (*this)[2].number()};
}

void JsonNode::point2(double& x, double& y) const {
    expect(value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number(),
           "[x, y]");
    x = (*this)[0].number();
    y = (*this)[1].number();
}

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
        open.push_back({false, 0, {}});
        return Base::start_object(size);
    }
    bool key(std::string& name) {
        open.back().key = name;
        return Base::key(name);
    }
    bool end_object() {
        open.pop_back();
        return Base::end_object();
    }
    bool start_array(std::size_t size) {
        begin();
        open.push_back({true, 0, {}});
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
            JsonNode(nlohmann::json(), file, pathOfNext()).fail(what);
        }
        return Base::parse_error(position, token, error);
    }

  private:
    struct Level {
        bool array;
        std::size_t values; // begun so far, in an array
        std::string key;    // the last key read, in an object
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

nlohmann::json parseJson(const std::string& text, const std::string& file) {
    nlohmann::json document;
    PathKeepingParser parser(document, file);
    try {
        nlohmann::json::sax_parse(text, &parser, nlohmann::json::input_format_t::json, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        // what() reads "[json.exception.parse_error.101] parse error at line L, column C: ..."
        std::string message = error.what();
        const std::size_t start = message.find("] ");
        throw ScenarioError(file + ": not valid JSON: " +
                            (start == std::string::npos ? message : message.substr(start + 2)));
    }
    return document;
}

} // namespace sim
