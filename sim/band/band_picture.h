#pragma once
// band.svg: how many worlds landed how many planes, with the band's
// percentiles marked, and beside it each drawn guess's rank correlation with
// the landed count and with the wrecked count, against what chance gives.

#include "sim/band/band_report.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

void writeBandPicture(const std::filesystem::path& file, const BandDraw& draw,
                      const std::vector<WorldCounts>& worlds, const BandReport& report,
                      const std::string& title, const std::string& landing);

} // namespace sim
