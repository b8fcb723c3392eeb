#pragma once
// A band's figures, from its worlds' counts: each count's spread and how it
// follows each drawn guess.

#include "sim/band/band_statistics.h"
#include "sim/band/band_worlds.h"
#include "sim/band/world_counts.h"

#include <optional>
#include <string>
#include <vector>

namespace sim {

struct BandReport {
    std::vector<std::string> countNames;
    std::vector<Spread> spreads; // per count
    // Per drawn guess, per count: the rank correlation over the worlds.
    std::vector<std::vector<std::optional<double>>> dependence;
    // The positions among the counts of "landed" and "wrecked", the two the
    // band shows: where no plane lands, what wrecks them still shows what matters.
    std::size_t landed = 0;
    std::size_t wrecked = 0;
    // How far from 0 a rank correlation over this many worlds lies by chance
    // once in twenty (1.96 / sqrt(worlds - 1)); nothing under three worlds.
    std::optional<double> chance;
};

BandReport reportBand(const BandDraw& draw, const std::vector<WorldCounts>& worlds);

// The drawn guesses' positions, the strongest rank correlation with the landed
// count first, those with none (the count never varies) last; among equals,
// the strongest with the wrecked count first.
std::vector<std::size_t> guessesByStrength(const BandReport& report);

} // namespace sim
