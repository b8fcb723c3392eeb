#pragma once
// Strict reading of a JSON document: every value knows its key path, so a
// wrong type or an unknown key is reported as "FILE: vehicles[0].at: ...".

#include "host/world/geometry.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

class JsonNode {
  public:
    JsonNode(const nlohmann::json& value, std::string file, std::string path);

    [[noreturn]] void fail(const std::string& what) const;

    // Fails on any key of this object outside `known`.
    void allowKeys(std::initializer_list<std::string_view> known) const;
    bool has(std::string_view key) const;
    bool isNull() const { return value.is_null(); }

    JsonNode operator[](std::string_view key) const; // the key must be present
    std::optional<JsonNode> optional(std::string_view key) const;
    // The members of an object, in the file's order of keys sorted by name.
    std::vector<std::pair<std::string, JsonNode>> members() const;
    std::size_t size() const; // of an array
    JsonNode operator[](std::size_t index) const;

    // Refused outside -1e9 to 1e9.
    double number() const;
    // Refused outside the range of an int.
    int integer() const;
    std::string text() const;
    world::Vec3 point3() const;
    void point2(double& x, double& y) const;
    const std::string& path() const { return keyPath; }

  private:
    void expect(bool ok, const char* what) const;

    const nlohmann::json& value;
    std::string file;
    std::string keyPath;
};

// Parses `text`, allowing comments; a syntax error is reported with line and
// column, a number too large for a double with its key path.
nlohmann::json parseJson(const std::string& text, const std::string& file);

} // namespace sim
