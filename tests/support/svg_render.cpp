/*
 * Checks that an SVG file renders by spawning rsvg-convert to write a PNG beside it, with the
 * tool's stderr captured in a text file also beside it. It then waits for the tool and removes
 * both side files. It returns the captured complaint, or a fixed message, when rendering failed,
 * and an empty string when it succeeded.
 */
#include "tests/support/svg_render.h"

#include <array>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passing `environ` gives the child this process's environment, including the PATH that
// `posix_spawnp` searches.
extern char** environ; // POSIX declares it nowhere

namespace testing_support {

std::string renderFailure(const std::filesystem::path& svg) {
    const std::filesystem::path png = svg.string() + ".png";
    const std::filesystem::path said = svg.string() + ".render.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, said.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // `argv` needs non-const `char*`, so the paths are held in strings that stay alive until the
    // spawn returns.
    std::string output = png.string();
    std::string input = svg.string();
    std::array<char*, 5> argv = {const_cast<char*>("rsvg-convert"), const_cast<char*>("-o"),
                                 output.data(), input.data(), nullptr};
    pid_t child = 0;
    const int started =
        posix_spawnp(&child, "rsvg-convert", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A nonzero result means the process never started, for example when the tool is not on PATH.
    if (started != 0) {
        return "rsvg-convert could not be started (Debian: librsvg2-bin)";
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream complaint(said);
    std::string text((std::istreambuf_iterator<char>(complaint)), std::istreambuf_iterator<char>());
    std::filesystem::remove(said);
    // Success needs both a clean exit status 0 and a non-empty PNG file.
    const bool rendered = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                          std::filesystem::exists(png) && std::filesystem::file_size(png) > 0;
    std::filesystem::remove(png);
    if (rendered) {
        return "";
    }
    // A failure with an empty stderr still yields a non-empty message, so the caller's comparison
    // against "" fails.
    return text.empty() ? "rsvg-convert failed" : text;
}

} // namespace testing_support
