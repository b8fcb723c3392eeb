/*
 * JsonNode pairs a JSON value with its file name and a key path such as "vehicles[0].at", so every
 * failure names where it happened. Its accessors check type and range and throw ScenarioError
 * through fail, and each child made by indexing, optional or members extends the path. parseJson
 * reports parse errors as ScenarioError too.
 */
#include "sim/scenario/json_reader.h"

#include "sim/checks/json_text.h"
#include "sim/checks/short_text.h"
#include "sim/scenario/scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace sim {
namespace {

// Far beyond any coordinate, speed or mass of the world, and small enough that
// every value stays finite as a float on its way to the plugin.
constexpr double largestNumber = 1e9;

} // namespace

JsonNode::JsonNode(const nlohmann::json& json, std::string fileName, std::string path)
    : value(json), file(std::move(fileName)), keyPath(std::move(path)) {}

void JsonNode::fail(const std::string& what) const {
    // With an empty path the key part is omitted, leaving just the file and the message.
    throw ScenarioError(shortText(file) + ": " +
                        (keyPath.empty() ? "" : shortText(keyPath) + ": ") + what);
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
            // The first key not in the list fails, and the error names its full path.
            JsonNode(value, file, keyPath.empty() ? key : keyPath + "." + key).fail("unknown key");
        }
    }
}

// Unlike the other accessors, has on a non-object answers false instead of failing.
bool JsonNode::has(std::string_view key) const { return value.is_object() && value.contains(key); }

JsonNode JsonNode::operator[](std::string_view key) const {
    std::optional<JsonNode> child = optional(key);
    if (!child) {
        // A missing key fails with its full path, such as "player.at: required".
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
    // The index is appended in brackets; at the root the path is just "[0]".
    return JsonNode(value.at(index), file, keyPath + "[" + std::to_string(index) + "]");
}

double JsonNode::number() const {
    expect(value.is_number(), "a number");
    const double number = value.get<double>();
    // The negated test also rejects NaN: 2e9 fails, while -1e9 passes.
    if (!(std::fabs(number) <= largestNumber)) {
        fail("out of range: must be within -1e9 to 1e9");
    }
    return number;
}

int JsonNode::integer() const {
    expect(value.is_number_integer(), "a whole number");
    // Unsigned values are checked separately, since a value above the largest int64 would misread
    // as signed; 3000000000 fails either way.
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
    // Each coordinate goes through number(), so the range check applies and errors name paths like
    // "at[1]".
    return {(*this)[0].number(), (*this)[1].number(), (*this)[2].number()};
}

void JsonNode::point2(double& x, double& y) const {
    expect(value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number(),
           "[x, y]");
    // Each value is range-checked by number(), so an error names "[0]" or "[1]" under this node's
    // path.
    x = (*this)[0].number();
    y = (*this)[1].number();
}

nlohmann::json parseJson(const std::string& text, const std::string& file) {
    try {
        return parseJsonText(text, file);
    } catch (const InputError& error) {
        // The parser's message is kept, and only the exception type changes.
        throw ScenarioError(error.what());
    }
}

} // namespace sim
