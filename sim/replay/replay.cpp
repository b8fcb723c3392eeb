/*
 * Runs the plugin in a prepared output folder holding the recorded configuration. Every native
 * without a handler, every clock read and every screen native is answered through one
 * RecordedAnswers. Frames run one at a time until the recording is used up, a divergence is found,
 * or too many frames pass with no event consumed. Each frame's waits are checked and its calls
 * traced and fed to ReplayTracks. Afterwards the tick source and frame hook are cleared, and the
 * screen text, tracks and a JSON summary are written before the outcome is printed.
 */
#include "sim/replay/replay.h"

#include "game/native_shapes.h"
#include "host/stand_in.h"
#include "host/trace.h"
#include "host/world/native_handlers.h"
#include "host/world/world.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/run_folder.h"
#include "sim/outputs/screen_output.h"
#include "sim/outputs/summary.h"
#include "sim/process/interruption.h"
#include "sim/process/plugin_loader.h"
#include "sim/process/working_directory.h"
#include "sim/replay/recorded_answers.h"
#include "sim/replay/replay_tracks.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace sim {
namespace {

// Ten simulated minutes in which the plugin asks for nothing: it has stopped.
constexpr std::uint64_t silentFramesLimit = 36'000;
constexpr std::size_t logLinesShown = 5;

void writeConfiguration(const Recording& recording) {
    // Nothing is written when the recording had no configuration.
    if (recording.configuration) {
        OutputFile("Volmira.ini").write(*recording.configuration);
    }
}

// The world's own text commands put what the plugin shows on a screen, read
// from its texts while they are alive; the answers still come from the recording.
void showTextOnScreen(world::World& world, RecordedAnswers& answers) {
    world::installScreenNatives(world);
    for (const game::NativeShape& shape : game::nativeShapes) {
        if (host::NativeHandler screen = host::nativeHandler(shape.hash)) {
            // The world's screen handler runs first so the text reaches the screen. answers then
            // copies the recorded result and writes over whatever that handler produced.
            host::setNativeHandler(shape.hash, [screen, &answers](host::NativeCall& call) {
                screen(call);
                answers.answer(call);
            });
        }
    }
}

// Keeps a window of at most logLinesShown lines, dropping the oldest. A missing log prints only
// the heading.
void printLastLogLines() {
    std::ifstream log("Volmira.log");
    std::deque<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line);
        if (lines.size() > logLinesShown) {
            lines.pop_front();
        }
    }
    std::printf("the plugin's last log lines:\n");
    for (const std::string& line : lines) {
        std::printf("  %s\n", line.c_str());
    }
}

} // namespace

ExitStatus replayRecording(const Recording& recording, const std::filesystem::path& out,
                           const std::filesystem::path& plugin) {
    prepareRunFolder(out);
    const WorkingDirectory game(out);
    writeConfiguration(recording);

    RecordedAnswers answers(recording.events);
    // These lambdas capture answers and world by reference; the tick source and frame hook are
    // reset after the loop, while both are still alive.
    host::setFallbackHandler([&](host::NativeCall& call) { answers.answer(call); });
    host::setTickSource([&] { return answers.tick(); });
    // Nothing but a clock for the screen's times.
    world::World world;
    showTextOnScreen(world, answers);
    host::setFrameHook([&] { world.step(); });
    OutputFile trace("natives.trace");
    ReplayTracks tracks;
    if (plugin.empty()) {
        loadPlugin();
    } else {
        loadPlugin(plugin);
    }

    std::size_t calls = 0;
    std::uint64_t silentFrames = 0;
    std::string line;
    // silentFrames counts consecutive frames in which no event was consumed. At silentFramesLimit
    // the plugin is taken to have stopped.
    while (!answers.finished() && !answers.divergence() && silentFrames < silentFramesLimit) {
        stopIfInterrupted();
        const std::size_t before = answers.consumed();
        host::runFrames(1);
        for (const host::ScriptWaitCall& wait : host::takeRecordedWaits()) {
            answers.wait(wait.frame, wait.milliseconds);
        }
        for (const host::NativeCall& call : host::takeRecordedCalls()) {
            line = host::traceLine(call);
            line += '\n';
            trace.write(line);
            tracks.see(call);
            ++calls;
        }
        tracks.endFrame();
        silentFrames = answers.consumed() == before ? silentFrames + 1 : 0;
    }
    host::setTickSource({});
    host::setFrameHook({});
    writeScreenText("screen.txt", world.screen(), world.frameSeconds());
    tracks.write(".", "replay of a recording made by Volmira " + recording.pluginVersion);

    const std::optional<Divergence>& divergence = answers.divergence();
    nlohmann::ordered_json summary;
    summary["plugin_version_recorded"] = textForJson(recording.pluginVersion);
    // The host's frame count at the point the loop stopped.
    summary["frames"] = host::currentFrame();
    summary["calls"] = calls;
    summary["events_replayed"] = answers.consumed();
    summary["events_recorded"] = recording.events.size();
    if (recording.tornBytes != 0) {
        summary["bytes_torn"] = recording.tornBytes;
    }
    // True only when every event was consumed with no divergence; stopping on silence leaves it
    // false.
    summary["same"] = !divergence && answers.finished();
    if (divergence) {
        summary["frame"] = divergence->frame;
        summary["recorded"] = divergence->recorded;
        summary["now"] = divergence->made;
    }
    writeSummary("summary.json", summary);

    if (divergence) {
        std::printf("frame %llu: today's plugin would have done something else here\n"
                    "  recorded: %s\n  now:      %s\n",
                    static_cast<unsigned long long>(divergence->frame),
                    divergence->recorded.c_str(), divergence->made.c_str());
        printLastLogLines();
        return replayDiverged;
    }
    // Reached only when the loop stopped on silentFramesLimit with events still left, since a
    // divergence has already returned.
    if (!answers.finished()) {
        std::printf("after frame %llu the plugin asked for nothing more; %zu of %zu events "
                    "were not replayed\n",
                    static_cast<unsigned long long>(host::currentFrame()),
                    recording.events.size() - answers.consumed(), recording.events.size());
        return replayDiverged;
    }
    return ExitStatus::done;
}

} // namespace sim
