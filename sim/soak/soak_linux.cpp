/*
 * Runs the plugin against a simulated world for the requested simulated time, in episodes. Each
 * episode begins with a fresh world and freshly installed natives, which NativeFaults then wraps,
 * and the episode applies its own faults on every frame. Each frame runs under a one-minute alarm,
 * and after it the landing state's agreement and the log's new lines are checked. At the end it
 * prints the episode and fault counts, then "ok" or "not ok" lines for hangs, the autopilot
 * variables, log line length and memory growth.
 */
#include "autopilot/custody.h"
#include "game/native_catalogue.h"
#include "host/stand_in.h"
#include "host/world/natives.h"
#include "sim/checks/path_checks.h"
#include "sim/outputs/output_file.h"
#include "sim/process/interruption.h"
#include "sim/process/plugin_loader.h"
#include "sim/process/progress.h"
#include "sim/scenario/events.h"
#include "sim/soak/soak.h"
#include "sim/soak/soak_episode.h"
#include "sim/soak/soak_faults.h"
#include "sim/soak/soak_log_watch.h"
#include "sim/soak/soak_memory.h"
#include "sim/soak/soak_random.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace sim {
namespace {

// Frames in the first simulated minute; memory is first read at the start of the first episode
// that begins at or past this frame.
constexpr std::uint64_t firstMinuteFrames = std::uint64_t{60} * host::defaultFramesPerSecond;
// Far beyond any frame's wall time, even under the sanitizers.
constexpr unsigned hangSeconds = 60;
constexpr std::size_t longestLogLine = 255;
constexpr std::uint64_t memoryAllowance = std::uint64_t{1024} * 1024;
constexpr double bytesPerMiB = 1024.0 * 1024.0;

// This runs as the SIGALRM handler, so it uses only write and _exit, which may be called from a
// signal handler; _exit leaves without running exit handlers or destructors.
void onHang(int) {
    static const char message[] = "not ok - a frame has run for a minute: the plugin hangs\n";
    (void)!write(STDOUT_FILENO, message, sizeof message - 1);
    _exit(1);
}

// Builds a one-line snapshot of the custody for the report; snprintf cuts it off at 159
// characters.
std::string custodyState() {
    const autopilot::Custody& custody = autopilot::custody;
    const autopilot::GuidedFlight* guided = custody.state<autopilot::GuidedFlight>();
    char text[160];
    std::snprintf(text, sizeof text,
                  "vehicle %u, pilot %u, airstrip %s, %s landing, phase %d, guided stage %d",
                  custody.vehicle(), custody.pilot(),
                  custody.airstrip() != nullptr ? "set" : "null",
                  custody.holds() ? autopilot::landingModeName(custody.mode()) : "no",
                  static_cast<int>(custody.phase()),
                  guided != nullptr ? static_cast<int>(guided->stage) : -1);
    return text;
}

std::string nativeName(std::uint64_t hash) {
    const std::string_view name = game::nativeName(hash);
    // The catalogue answers "-" for a hash it has no name for, and such a native is shown by its
    // hash in 16 hex digits.
    if (name != "-") {
        return std::string(name);
    }
    char text[32];
    std::snprintf(text, sizeof text, "native 0x%016llX", static_cast<unsigned long long>(hash));
    return text;
}

void verdict(bool ok, const std::string& what) {
    std::printf("%s - %s\n", ok ? "ok" : "not ok", what.c_str());
}

} // namespace

ExitStatus runSoak(const SoakOptions& options) {
    const std::filesystem::path& out = options.out;
    // From here on, every relative path lies in the output folder, the log and the ini file among
    // them. Removing the old log keeps an earlier run's lines out of the count.
    std::filesystem::current_path(out);
    std::filesystem::remove("Volmira.log");
    OutputFile("Volmira.ini").write("51\n");

    SoakRandom random(options.seed);
    world::World world;
    NativeFaults faults(world, random);
    FaultTally tally;
    std::map<std::string, int> episodes;
    std::unique_ptr<SoakEpisode> episode;
    LogWatch log;
    std::optional<std::uint64_t> inconsistentFrame;
    std::string inconsistentState;
    std::optional<MemoryReading> afterFirstMinute;

    // The hook dereferences `episode`, so frames may run only while an episode is set, as they do
    // inside the loop.
    host::setFrameHook([&] {
        world.step();
        episode->apply(world);
    });
    std::signal(SIGALRM, onHang);
    const auto wallStart = std::chrono::steady_clock::now();
    const std::uint64_t totalFrames = frameAt(options.seconds, world.frameSeconds());
    loadPlugin();
    Progress progress(totalFrames, "frames");
    while (host::currentFrame() < totalFrames) {
        // Every episode starts from a fresh world, so what the world keeps of
        // the last one is gone before memory is read.
        episode.reset();
        // The episode is reset first because it holds a reference to the world. Assigning into the
        // same object keeps valid the references that `faults` and the frame hook hold.
        world = world::World{};
        // The reading comes after the reset, so the world's leftovers are not counted in it. If
        // the first minute ends mid-episode, the reading waits for the next episode's start.
        if (!afterFirstMinute && host::currentFrame() >= firstMinuteFrames) {
            afterFirstMinute = processMemory();
        }
        episode = std::make_unique<SoakEpisode>(world, random, tally, [&log] {
            host::restartScript();
            log.fromStart();
        });
        // The natives for the new world are installed first, and then the faults wrap them with
        // this episode's probabilities.
        world::installNatives(world);
        faults.install(episode->answerFaultProbability(), episode->brokenNativeChance());
        ++episodes[episode->kind()];
        // The end is capped at the total, so the last episode may be cut short.
        const std::uint64_t end = std::min(totalFrames, host::currentFrame() + episode->frames());
        while (host::currentFrame() < end) {
            stopIfInterrupted();
            progress.reached(host::currentFrame());
            // The alarm is re-armed before each frame, so the one-minute limit applies per frame,
            // not to the whole soak.
            alarm(hangSeconds);
            host::runFrames(1);
            // Recorded calls and waits are taken and dropped; the soak judges none of them.
            host::takeRecordedCalls();
            host::takeRecordedWaits();
            // Only the first disagreeing frame and its custody state are kept.
            if (!inconsistentFrame && !autopilot::landingStateAgrees()) {
                inconsistentFrame = host::currentFrame();
                inconsistentState = custodyState();
            }
            log.look();
        }
    }
    alarm(0);
    episode.reset();
    // The end is read under the same conditions as the baseline: no episode and a fresh world.
    world = world::World{};
    const MemoryReading atEnd = processMemory();
    host::setFrameHook({});
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::printf("soak seed %llu: %llu frames, %.0f s simulated in %.1f s wall; folder %s\n",
                static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(host::currentFrame()),
                static_cast<double>(host::currentFrame()) / host::framesPerSecond(), wallSeconds,
                out.c_str());
    std::printf("episodes:");
    for (const auto& [kind, count] : episodes) {
        std::printf(" %s %d;", kind.c_str(), count);
    }
    std::printf("\nfaults injected:\n");
    tally["natives broken for an episode"] = faults.brokenNatives();
    for (const auto& [fault, count] : tally) {
        std::printf("  %-36s %llu\n", fault.c_str(), static_cast<unsigned long long>(count));
    }
    std::printf("wrong native answers:\n");
    for (const auto& [hash, count] : faults.wrongAnswers()) {
        std::printf("  %-36s %llu\n", nativeName(hash).c_str(),
                    static_cast<unsigned long long>(count));
    }
    std::printf("Volmira.log: %llu lines read, the longest %zu characters\n",
                static_cast<unsigned long long>(log.lines()), log.longest());

    // Reaching this line is itself the pass, since a hang exits through onHang.
    verdict(true, "no crash, hang or sanitizer report in " + std::to_string(host::currentFrame()) +
                      " frames");
    verdict(!inconsistentFrame,
            inconsistentFrame ? "the autopilot variables disagree on frame " +
                                    std::to_string(*inconsistentFrame) + ": " + inconsistentState
                              : std::string("the four autopilot variables all set or all empty "
                                            "on every frame"));
    verdict(log.longest() <= longestLogLine,
            "no log line over 255 characters (longest " + std::to_string(log.longest()) + ")");
    // A soak too short to reach its second minute has nothing to hold the
    // memory against: said so, and no failure, since nothing broke.
    bool memoryKept = true;
    std::string memory = "memory not judged: no episode began after the first simulated minute, "
                         "so there is no reading to hold the end against # SKIP";
    if (afterFirstMinute) {
        // The growth is worked out in doubles, so a process that shrank shows a negative growth
        // rather than a wrapped-around one.
        const double growth =
            (static_cast<double>(atEnd.bytes) - static_cast<double>(afterFirstMinute->bytes)) /
            bytesPerMiB;
        // For example, 40.00 MiB after the first minute allows up to 41.00 MiB at the end, so
        // 41.10 MiB fails.
        memoryKept = atEnd.bytes <= afterFirstMinute->bytes + memoryAllowance;
        char text[200];
        std::snprintf(text, sizeof text,
                      "%s within 1 MiB of the first minute's: %.2f MiB then, %.2f MiB at the "
                      "end (%+.2f MiB)",
                      atEnd.measure, static_cast<double>(afterFirstMinute->bytes) / bytesPerMiB,
                      static_cast<double>(atEnd.bytes) / bytesPerMiB, growth);
        memory = text;
    }
    verdict(memoryKept, memory);
    // The result is done only when all three judged checks held; a skipped memory judgement counts
    // as held.
    return !inconsistentFrame && log.longest() <= longestLogLine && memoryKept
               ? ExitStatus::done
               : ExitStatus::outcome;
}

bool soakAvailable() { return true; }

} // namespace sim
