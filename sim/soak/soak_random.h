#pragma once
// The soak's one source of chance; a seed gives the same soak every time.

#include <cstdint>
#include <random>
#include <span>

namespace sim {

class SoakRandom {
  public:
    explicit SoakRandom(std::uint64_t seed) : engine(seed) {}

    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine);
    }
    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    std::uint32_t bits() { return static_cast<std::uint32_t>(engine()); }
    bool chance(double probability) { return uniform(0.0, 1.0) < probability; }
    template <typename T> const T& pick(std::span<const T> choices) {
        return choices[static_cast<std::size_t>(integer(0, static_cast<int>(choices.size()) - 1))];
    }

  private:
    std::mt19937_64 engine;
};

} // namespace sim
