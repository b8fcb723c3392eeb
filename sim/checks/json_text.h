#pragma once
// A JSON document from outside read as the library reads it, with comments,
// but refused with one line of our own (InputError) where the library would
// throw its own text or quietly choose: a syntax error (with line and
// column), a number too large for a double and a key given twice in one
// object, each named by its key path.

#include <nlohmann/json.hpp>
#include <string>

namespace sim {

nlohmann::json parseJsonText(const std::string& text, const std::string& file);

} // namespace sim
