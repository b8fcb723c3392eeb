#pragma once
// SplitMix64: tiny, and the same numbers on every platform, so that a seed
// gives the same starts and the same worlds on Linux and on Windows.

#include <cstdint>

namespace sim {

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From 0 up to, never reaching, 1: the top 53 bits, which a double holds exactly.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * unit(); }

  private:
    std::uint64_t state;
};

} // namespace sim
