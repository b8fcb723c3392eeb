#pragma once
// Wrong answers from the game. Each native the world answers is wrapped: its
// answer goes wrong now and then, or, for a few natives at a time, every time.
// A wrong answer is NaN, an infinity, a huge, negative or zero value, or the
// handle of someone else in the world; model dimensions and the aimed-at
// entity, answered through pointers, go wrong too.

#include "host/world/world.h"
#include "sim/soak/soak_random.h"

#include <cstdint>
#include <map>

namespace sim {

class NativeFaults {
  public:
    NativeFaults(world::World& world, SoakRandom& random) : world(world), random(random) {}

    // Wraps the handlers world::installNatives has just installed. Each answer
    // goes wrong with `probability`; and each native, with `brokenChance`, gives
    // one wrong answer every time until the next install.
    void install(double probability, double brokenChance);
    // By native hash.
    const std::map<std::uint64_t, std::uint64_t>& wrongAnswers() const { return wrong; }
    std::uint64_t brokenNatives() const { return broken; }

  private:
    struct WrongAnswer {
        std::uint32_t scalar = 0; // an int, a handle or a float's bits
        Vector3 vector;
        Vector3 minimum;
        Vector3 maximum;
        Entity aimedAt = 0;
    };

    WrongAnswer wrongAnswer(std::uint64_t hash);
    void give(const WrongAnswer& answer, std::uint64_t hash, host::NativeCall& call);
    float wrongFloat();
    std::uint32_t wrongInt();
    Vector3 wrongVector();

    world::World& world;
    SoakRandom& random;
    std::map<std::uint64_t, std::uint64_t> wrong;
    std::uint64_t broken = 0;
};

} // namespace sim
