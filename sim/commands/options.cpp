/*
 * These functions turn the option declarations of options.h into CLI11 calls. Each builder
 * forwards to the CLI::Option it holds and returns itself, so the calls chain. Options::add is
 * instantiated here only for the value types listed below, so the template body never leaves this
 * file.
 */
#include "sim/commands/options.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace sim {

Option& Option::required() {
    option->required();
    return *this;
}

// The refusal is copied into the validator. CLI11 treats an empty string as accepting the value
// and any other text as the refusal message. The description is left empty, and check.name names
// the validator.
Option& Option::check(const ValueCheck& check) {
    // No description: --help shows the option's own words, not the check's.
    option->check(CLI::Validator(
        [refusal = check.refusal](std::string& value) { return refusal(value); }, "", check.name));
    return *this;
}

// The default text is captured from the value as it stands at this call, so the value must hold
// its default by then.
Option& Option::showDefault() {
    option->capture_default_str();
    return *this;
}

// With extra arguments turned off, each time the option is given it takes one value.
Option& Option::oneValueEach() {
    option->allow_extra_args(false);
    return *this;
}

template <class Value>
Option Options::add(const std::string& name, Value& value, const std::string& help) {
    return Option(command.add_option(name, value, help));
}

Option Options::flag(const std::string& name, bool& value, const std::string& help) {
    return Option(command.add_flag(name, value, help));
}

// Only these types can be used with add. Any other type finds no definition when the program
// links.
template Option Options::add(const std::string&, std::filesystem::path&, const std::string&);
template Option Options::add(const std::string&, std::vector<std::filesystem::path>&,
                             const std::string&);
template Option Options::add(const std::string&, std::string&, const std::string&);
template Option Options::add(const std::string&, std::vector<std::string>&, const std::string&);
template Option Options::add(const std::string&, std::optional<std::string>&, const std::string&);
template Option Options::add(const std::string&, int&, const std::string&);
template Option Options::add(const std::string&, std::vector<int>&, const std::string&);
template Option Options::add(const std::string&, std::uint64_t&, const std::string&);
template Option Options::add(const std::string&, double&, const std::string&);

} // namespace sim
