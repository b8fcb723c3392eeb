#pragma once

namespace commands {

// Seat indices as the game counts them: passengers from 0 upward.
inline constexpr int driverSeat = -1;

} // namespace commands
