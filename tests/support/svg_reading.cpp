/*
 * Reads an SVG string back into an SvgPicture using regular expressions. First `unclipped` cuts
 * out every clip path together with the group drawn through it, keeping only each clip's box.
 * `readSvg` then scans the remaining text once per element kind through `forEach`. Each element's
 * attributes must appear in exactly the order and spacing its pattern spells out; an element
 * written any other way is not read at all.
 */
#include "tests/support/svg_reading.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <sstream>

namespace testing_support {
namespace {

// Each match of `pattern` in `svg`, its groups as text.
template <typename Each> void forEach(const std::string& svg, const char* pattern, Each each) {
    // The pattern uses the default ECMAScript grammar, so `\d` and `\s` work inside the raw
    // strings below.
    const std::regex regex(pattern);
    // Matches are visited left to right and never overlap, so each element is read at most once.
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), regex);
         it != std::sregex_iterator(); ++it) {
        each(*it);
    }
}

// `stod` reads the group's text as a decimal, e.g. "-12.5" gives -12.5.
double number(const std::ssub_match& group) { return std::stod(group.str()); }

// `svg` without its clip paths and what they hold; their boxes into `clips`.
std::string unclipped(const std::string& svg, std::vector<SvgRect>& clips) {
    // This matches only a clipPath whose sole child is a rect, directly followed by the group that
    // uses it; groups 1 to 4 are that rect's box.
    const std::regex clip(
        R"re(<clipPath id="[^"]*"><rect x="([-\d.]+)" y="([-\d.]+)" width="([-\d.]+)" height="([-\d.]+)"/></clipPath>\s*<g clip-path="[^"]*">)re");
    std::string outside;
    std::size_t from = 0;
    std::smatch match;
    while (std::regex_search(svg.begin() + static_cast<std::ptrdiff_t>(from), svg.end(), match,
                             clip)) {
        // Match positions count from where the search began, so `from` is added to get an index
        // into the whole string.
        const std::size_t begins = from + static_cast<std::size_t>(match.position(0));
        outside += svg.substr(from, begins - from);
        clips.push_back(
            {number(match[1]), number(match[2]), number(match[3]), number(match[4]), "clip"});
        // To the group's own end, past any group within it.
        std::size_t at = begins + static_cast<std::size_t>(match.length(0));
        // `open` counts groups still unclosed. A "<g" found before the next "</g>" opens one more
        // group. When no "<g" remains, `opens` is npos, which is never less, so the step counts as
        // a close. For example, "<g></g></g>" after the opener goes 2, 1, 0.
        for (int open = 1; open > 0;) {
            const std::size_t opens = svg.find("<g", at);
            const std::size_t closes = svg.find("</g>", at);
            // The failure is recorded but the test keeps running; everything from the unfinished
            // clip onward is dropped.
            if (closes == std::string::npos) {
                ADD_FAILURE() << "a clip path's group never ends";
                return outside;
            }
            open += opens < closes ? 1 : -1;
            // Skips the 2 characters of "<g" or the 4 of "</g>" so the next search starts past the
            // tag just counted.
            at = opens < closes ? opens + 2 : closes + 4;
        }
        from = at;
    }
    return outside + svg.substr(from);
}

} // namespace

// The search is linear, so when several texts say the same thing, the first in document order
// wins.
const SvgText& SvgPicture::text(const std::string& content) const {
    for (const SvgText& text : texts) {
        if (text.content == content) {
            return text;
        }
    }
    ADD_FAILURE() << "no text " << content;
    // A zeroed text is returned only so the caller still gets a reference after the failure has
    // been recorded.
    static const SvgText none{0.0, 0.0, 0.0, "", ""};
    return none;
}

std::vector<SvgText> SvgPicture::textsSaying(const std::string& content) const {
    std::vector<SvgText> found;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                 [&](const SvgText& text) { return text.content == content; });
    // `std::sort` is not stable, so texts with equal x come back in no set order.
    std::sort(found.begin(), found.end(),
              [](const SvgText& a, const SvgText& b) { return a.x < b.x; });
    return found;
}

// Compares `fill` exactly and keeps document order.
std::vector<SvgRect> SvgPicture::rectsFilled(const std::string& fill) const {
    std::vector<SvgRect> found;
    std::copy_if(rects.begin(), rects.end(), std::back_inserter(found),
                 [&](const SvgRect& rect) { return rect.fill == fill; });
    return found;
}

SvgPicture readSvg(const std::string& whole) {
    SvgPicture picture;
    // Clipped content is removed before any scan, so nothing drawn inside a clip's group is
    // counted below.
    const std::string svg = unclipped(whole, picture.clips);
    // If several svg tags match, the last one's size is kept.
    forEach(svg, R"re(<svg [^>]*width="([-\d.]+)" height="([-\d.]+)")re",
            [&](const std::smatch& match) {
                picture.width = number(match[1]);
                picture.height = number(match[2]);
            });
    // The content group stops at the first '<', so a text holding nested tags is not read.
    forEach(
        svg,
        R"re(<text x="([-\d.]+)" y="([-\d.]+)" font-size="([-\d.]+)" text-anchor="(\w+)"[^>]*>([^<]*)</text>)re",
        [&](const std::smatch& match) {
            picture.texts.push_back(
                {number(match[1]), number(match[2]), number(match[3]), match[4], match[5]});
        });
    forEach(
        svg,
        R"re(<rect x="([-\d.]+)" y="([-\d.]+)" width="([-\d.]+)" height="([-\d.]+)" fill="([^"]*)")re",
        [&](const std::smatch& match) {
            picture.rects.push_back(
                {number(match[1]), number(match[2]), number(match[3]), number(match[4]), match[5]});
        });
    forEach(
        svg,
        R"re(<line x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)" stroke="([^"]*)"([^>]*)>)re",
        [&](const std::smatch& match) {
            // A line counts as dashed when its attributes after the stroke mention
            // stroke-dasharray anywhere.
            picture.lines.push_back({number(match[1]), number(match[2]), number(match[3]),
                                     number(match[4]), match[5],
                                     match[6].str().find("stroke-dasharray") != std::string::npos});
        });
    forEach(svg, R"re(<circle cx="([-\d.]+)" cy="([-\d.]+)" r="([-\d.]+)")re",
            [&](const std::smatch& match) {
                picture.circles.push_back({number(match[1]), number(match[2]), number(match[3])});
            });
    // Only polylines whose stroke attribute comes before their points are read.
    forEach(svg, R"re(<polyline [^>]*stroke="([^"]*)"[^>]* points="([^"]*)")re",
            [&](const std::smatch& match) {
                SvgPolyline polyline{match[1], {}};
                std::istringstream points(match[2]);
                double x = 0.0;
                double y = 0.0;
                char comma = 0;
                // Points are read as "x,y" pairs, so "1,2 3,4" gives (1,2) and (3,4); reading
                // stops at the first pair that does not parse.
                while (points >> x >> comma >> y) {
                    polyline.points.emplace_back(x, y);
                }
                picture.polylines.push_back(std::move(polyline));
            });
    return picture;
}

} // namespace testing_support
