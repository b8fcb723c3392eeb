#pragma once
// The stand-in's answers during a replay: the next recorded event for each call,
// clock read and wait of the plugin, until the first one that is not what the
// plugin asks for.

#include "host/native_call.h"
#include "sim/recording/recording_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct Divergence {
    std::uint64_t frame = 0;
    std::string recorded;
    std::string made;
};

class RecordedAnswers {
  public:
    explicit RecordedAnswers(const std::vector<RecordedEvent>& events) : events(events) {}

    void answer(host::NativeCall& call);
    std::uint64_t tick();
    void wait(std::uint64_t frame, std::uint32_t milliseconds);

    // Every recorded event was asked for, or the plugin asked past the end.
    bool finished() const { return next == events.size(); }
    const std::optional<Divergence>& divergence() const { return diverged; }
    std::size_t consumed() const { return next; }

  private:
    const RecordedEvent* expect(recorder::Tag tag);
    void diverge(std::string made);

    const std::vector<RecordedEvent>& events;
    std::size_t next = 0;
    std::optional<Divergence> diverged;
};

} // namespace sim
