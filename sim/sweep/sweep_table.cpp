/*
 * Builds the text table printed after a sweep. It has one row per airstrip, showing the run count,
 * a count for each verdict some run came to, the median and worst sink rate, and the median and
 * worst distance past the landing end. sweepTable fills one Column of cells per statistic, in
 * airstrip order. laidOut then splits the columns into blocks no wider than sweepTableWidth, each
 * block repeating the airstrip column. Airstrips with no runs get a note after the table.
 */
#include "sim/sweep/sweep_table.h"

#include "host/world/runways.h"
#include "sim/outputs/median.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace sim {
namespace {

// Returns "-" when no run had a first contact; otherwise it gives, for example, "2.4 / 3.1", the
// median and then the worst, to one decimal.
std::string medianAndWorst(std::vector<double> values, double worst) {
    if (values.empty()) {
        return "-";
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.1f / %.1f", median(std::move(values)), worst);
    return text;
}

// How far a first contact lies from the touchdown zone: the first 915 m past the
// landing end (FAA runway marking guidance; the first third on a shorter
// runway), signed like the distance past the landing end.
double outsideTouchdownZone(const FirstContact& contact, const world::Runway& runway) {
    const double length = world::horizontalDistance(runway.start, runway.end);
    const double zoneEnd = std::min(915.0, length / 3.0);
    // Example: a 1500 m runway has a 500 m zone. A contact 700 m past the landing end is 200 m
    // outside it, one 300 m past is 0, and one 30 m short is -30.
    if (contact.pastLandingEnd < 0.0) {
        return contact.pastLandingEnd;
    }
    return std::max(0.0, contact.pastLandingEnd - zoneEnd);
}

// A column: its heading and a cell per airstrip, right-aligned to the widest.
struct Column {
    std::string heading;
    std::vector<std::string> cells;

    std::size_t width() const {
        std::size_t widest = heading.size();
        for (const std::string& cell : cells) {
            widest = std::max(widest, cell.size());
        }
        return widest;
    }
};

std::string padded(const std::string& text, std::size_t width, bool left) {
    const std::string room(width > text.size() ? width - text.size() : 0, ' ');
    return left ? text + room : room + text;
}

// The columns after the airstrip's, laid out in blocks of at most the table's
// width, each block led by the airstrip's column.
std::string laidOut(const Column& key, const std::vector<Column>& columns) {
    constexpr std::size_t gap = 2;
    std::string text;
    for (std::size_t first = 0; first < columns.size();) {
        std::size_t width = key.width();
        std::size_t end = first;
        while (end < columns.size() &&
               (end == first || width + gap + columns[end].width() <= sweepTableWidth)) {
            width += gap + columns[end].width();
            ++end;
        }
        if (!text.empty()) {
            text += "\n";
        }
        // Row 0 holds the headings. The other rows assume every column has one cell per key cell,
        // which sweepTable keeps by pushing to each column once per airstrip.
        for (std::size_t row = 0; row <= key.cells.size(); ++row) {
            text += padded(row == 0 ? key.heading : key.cells[row - 1], key.width(), true);
            for (std::size_t i = first; i < end; ++i) {
                const Column& column = columns[i];
                text += std::string(gap, ' ') +
                        padded(row == 0 ? column.heading : column.cells[row - 1], column.width(),
                               false);
            }
            text += "\n";
        }
        first = end;
    }
    return text;
}

} // namespace

std::string sweepTable(const std::vector<int>& airstrips, const std::vector<SweepResult>& results) {
    Column key{"airstrip", {}};
    Column runs{"runs", {}};
    std::vector<Column> verdicts;
    for (const VerdictRow& row : verdictRows) {
        verdicts.push_back({row.name, {}});
    }
    // Verdict columns are later kept only for verdicts that occurred at some airstrip.
    std::vector<bool> occurred(std::size(verdictRows), false);
    Column sinks{"sink m/s med/max", {}};
    Column pasts{"past end m med/worst", {}};
    std::string notes;
    for (int airstrip : airstrips) {
        int count = 0;
        std::vector<int> counts(std::size(verdictRows), 0);
        std::vector<double> sink;
        std::vector<double> past;
        double worstSink = 0.0;
        double worstPast = 0.0;
        // Starts below any absolute value, so the first contact always sets worstPast. worstPast
        // then holds the signed distance of the contact farthest from the zone, whether short or
        // long.
        double worstOutside = -1.0;
        for (const SweepResult& result : results) {
            if (result.run.airstrip != airstrip) {
                continue;
            }
            ++count;
            // The verdict's enum value indexes counts, so verdictRows entry i is the column for
            // verdicts whose value converts to i.
            const auto verdict = static_cast<std::size_t>(result.card.verdict);
            ++counts[verdict];
            occurred[verdict] = true;
            if (const auto& contact = result.card.contact) {
                sink.push_back(contact->sink);
                past.push_back(contact->pastLandingEnd);
                worstSink = std::max(worstSink, contact->sink);
                const double outside = std::abs(
                    outsideTouchdownZone(*contact, *world::findRunway(result.run.airstrip)));
                if (outside > worstOutside) {
                    worstOutside = outside;
                    worstPast = contact->pastLandingEnd;
                }
            }
        }
        key.cells.push_back(std::to_string(airstrip));
        runs.cells.push_back(std::to_string(count));
        for (std::size_t i = 0; i < verdicts.size(); ++i) {
            verdicts[i].cells.push_back(std::to_string(counts[i]));
        }
        sinks.cells.push_back(medianAndWorst(sink, worstSink));
        pasts.cells.push_back(medianAndWorst(past, worstPast));
        if (count == 0) {
            notes += "airstrip " + std::to_string(airstrip) + ": no start 2-6 km away leads here\n";
        }
    }
    std::vector<Column> columns{runs};
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        if (occurred[i]) {
            columns.push_back(verdicts[i]);
        }
    }
    columns.push_back(sinks);
    columns.push_back(pasts);
    return laidOut(key, columns) + notes;
}

} // namespace sim
