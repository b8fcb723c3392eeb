/*
 * Writes the screen's recorded events to a text file, one line each in the order the screen holds
 * them. Each line starts with the event's time in seconds, three decimals right-aligned in nine
 * columns, then the notification id, or the help duration, and the text.
 */
#include "sim/outputs/screen_output.h"

#include "sim/outputs/output_file.h"

namespace sim {

void writeScreenText(const std::filesystem::path& file, const world::Screen& screen,
                     double frameSeconds) {
    OutputFile out(file);
    for (const world::ScreenEvent& event : screen.events()) {
        // Time is the frame count scaled by the frame length: frame 150 at 1/60 s a frame gives "
        // 2.500".
        const double time = static_cast<double>(event.frame) * frameSeconds;
        switch (event.kind) {
        case world::ScreenEvent::FeedPost:
            out.format("%9.3f  feed #%d  %s\n", time, event.notificationId, event.text.c_str());
            break;
        case world::ScreenEvent::FeedRemoval:
            out.format("%9.3f  feed #%d removed\n", time, event.notificationId);
            break;
        case world::ScreenEvent::Help:
            out.format("%9.3f  help (%d ms)  %s\n", time, event.durationMs, event.text.c_str());
            break;
        }
    }
}

} // namespace sim
