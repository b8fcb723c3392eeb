#pragma once
// Follows Volmira.log as the plugin writes it: each look reads what has been
// added since the last one, and keeps count of the lines and the longest.

#include <cstdint>
#include <string>

namespace sim {

class LogWatch {
  public:
    void look();
    // A new script run empties the log, or makes it anew: the next look reads
    // it from its start, however long it has grown by then.
    void fromStart();
    std::uint64_t lines() const { return lineCount; }
    std::size_t longest() const { return longestLine; }

  private:
    std::uint64_t offset = 0;
    std::string partialLine;
    std::uint64_t lineCount = 0;
    std::size_t longestLine = 0;
};

} // namespace sim
