#pragma once
// Wrong answers from the game. Each native the world answers is wrapped: its
// answer goes wrong now and then, or, for a few natives at a time, every time.
// A wrong answer is NaN, an infinity, a huge, negative or zero value, or the
// handle of someone else in the world; what a native writes through an address
// it is given (model dimensions, the aimed-at entity) goes wrong too.

#include "game/native_shapes.h"
#include "host/world/world.h"
#include "sim/soak/soak_random.h"

#include <array>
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
    struct WrongValue {
        std::uint32_t scalar = 0; // an int, a handle or a float's bits
        Vector3 vector;
    };
    struct WrongAnswer {
        WrongValue result;
        std::array<WrongValue, game::maximumSlots> written; // through the address in slot i
    };

    WrongAnswer wrongAnswer(const game::NativeShape& shape);
    WrongValue wrongValue(game::Value kind);
    void give(const WrongAnswer& answer, const game::NativeShape& shape, host::NativeCall& call);
    float wrongFloat();
    std::uint32_t wrongInt();
    Vector3 wrongVector();

    world::World& world;
    SoakRandom& random;
    std::map<std::uint64_t, std::uint64_t> wrong;
    std::uint64_t broken = 0;
};

} // namespace sim
