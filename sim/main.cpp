// volmira-sim: runs the real plugin against the stand-in hook.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/natives.h"
#include "host/stand_in.h"
#include "host/trace.h"
#include "sim/plugin_loader.h"

namespace {

constexpr Ped playerPed = 1;

int usage() {
    std::fputs("usage: volmira-sim run --out DIR [--frames N]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "run") {
        return usage();
    }
    std::filesystem::path out;
    std::uint64_t frames = 600;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string_view option = argv[i];
        if (option == "--out") {
            out = argv[i + 1];
        } else if (option == "--frames") {
            frames = std::strtoull(argv[i + 1], nullptr, 10);
        } else {
            return usage();
        }
    }
    if (out.empty()) {
        return usage();
    }
    std::filesystem::create_directories(out);
    std::filesystem::current_path(out);

    host::setNativeHandler(natives::PLAYER_PED_ID.hash,
                           [](host::NativeCall& call) { call.returnHandle(playerPed); });
    std::ofstream trace("natives.trace");
    loadPlugin();
    for (std::uint64_t i = 0; i < frames; ++i) {
        host::runFrames(1);
        for (const host::NativeCall& call : host::takeRecordedCalls()) {
            trace << host::traceLine(call) << '\n';
        }
    }
    std::printf("ran %llu frames (%.1f simulated seconds)\n",
                static_cast<unsigned long long>(frames),
                static_cast<double>(frames) / host::framesPerSecond);
    std::printf("log:   %s\n", (std::filesystem::current_path() / "Volmira.log").c_str());
    std::printf("trace: %s\n", (std::filesystem::current_path() / "natives.trace").c_str());
    return 0;
}
