#pragma once
// A picture checked the way a reader opens it: rendered by librsvg (Debian's
// librsvg2-bin, which ./dev installs), which refuses a file that is not
// well-formed XML or not SVG.

#include <filesystem>
#include <string>

namespace testing_support {

// rsvg-convert's complaint about `svg`; empty when it rendered a PNG.
std::string renderFailure(const std::filesystem::path& svg);

} // namespace testing_support

// Fails the test, naming the file and the renderer's complaint, unless `svg` renders.
#define EXPECT_RENDERS(svg) EXPECT_EQ(::testing_support::renderFailure(svg), "") << (svg).string()
