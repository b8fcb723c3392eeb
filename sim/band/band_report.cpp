/*
 * Turns the worlds' counts into a BandReport: each count's spread over the worlds, each drawn
 * guess's rank correlation with each count, and the chance width for that many worlds.
 * guessesByStrength then orders the guesses by those correlations for display.
 */
#include "sim/band/band_report.h"

#include "sim/verdict/verdict.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sim {

BandReport reportBand(const BandDraw& draw, const std::vector<WorldCounts>& worlds) {
    BandReport report;
    report.countNames = countNames();
    const auto position = [&](const char* name) {
        return static_cast<std::size_t>(
            std::find(report.countNames.begin(), report.countNames.end(), name) -
            report.countNames.begin());
    };
    report.landed = position(verdictName(Verdict::Landed));
    report.wrecked = position("wrecked");
    // Transposes the worlds' counts into one list per count, in world order, for spreadOf and
    // rankCorrelation.
    std::vector<std::vector<double>> counts(report.countNames.size());
    for (const WorldCounts& world : worlds) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            counts[i].push_back(world.counts[i]);
        }
    }
    for (const std::vector<double>& count : counts) {
        report.spreads.push_back(spreadOf(count));
    }
    for (std::size_t guess = 0; guess < draw.guesses.size(); ++guess) {
        std::vector<double> drawn;
        // The drawn values come from draw.worlds in their own order, so the worlds' counts must
        // match the draw's worlds one for one.
        for (const BandWorld& world : draw.worlds) {
            drawn.push_back(world.drawn[guess]);
        }
        std::vector<std::optional<double>>& row = report.dependence.emplace_back();
        for (const std::vector<double>& count : counts) {
            row.push_back(rankCorrelation(drawn, count));
        }
    }
    if (worlds.size() >= 3) {
        // For example, 100 worlds give 1.96 / sqrt(99), about 0.197.
        report.chance = 1.96 / std::sqrt(static_cast<double>(worlds.size() - 1));
    }
    return report;
}

std::vector<std::size_t> guessesByStrength(const BandReport& report) {
    std::vector<std::size_t> order(report.dependence.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const auto strength = [&](std::size_t guess, std::size_t count) {
        // A missing correlation weighs as 0, so guesses whose count never varies sort with the
        // weakest; stable_sort keeps exact ties in draw order.
        return std::abs(report.dependence[guess][count].value_or(0.0));
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::make_pair(strength(a, report.landed), strength(a, report.wrecked)) >
               std::make_pair(strength(b, report.landed), strength(b, report.wrecked));
    });
    return order;
}

} // namespace sim
