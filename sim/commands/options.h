#pragma once
// The options of one command, as the command declares them. Only
// command_line.cpp, the dispatch, reads the parser's library (CLI11): it is the
// largest header the program reads, and every file that included it took longer
// to compile and to lint than the rest of that file together.

#include "sim/checks/option_checks.h"

#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace sim {

// One option or argument, as it was added.
class Option {
  public:
    explicit Option(CLI::Option* option) : option(option) {}

    Option& required();
    // `check` refuses a value before it is converted.
    Option& check(const ValueCheck& check);
    // --help shows the value it starts with.
    Option& showDefault();
    // A repeatable option takes one value each time it is given.
    Option& oneValueEach();

  private:
    CLI::Option* option;
};

class Options {
  public:
    explicit Options(CLI::App& command) : command(command) {}

    // An option "--name" or, without the dashes, a positional argument, read
    // into `value`. Defined for the types the commands read: a path, a text,
    // an optional text, whole numbers, a number and lists of those.
    template <class Value>
    Option add(const std::string& name, Value& value, const std::string& help);
    // A flag: `value` becomes true when it is given.
    Option flag(const std::string& name, bool& value, const std::string& help);

  private:
    CLI::App& command;
};

} // namespace sim
