/*
 * Wraps every installed native handler that has a known shape and something to answer, so that it
 * first gives the world's own answer and then may overwrite it with a wrong one. install chooses,
 * for each native, between a fixed wrong answer given on every call and a fresh one drawn with the
 * episode's probability. wrongAnswer draws a value for the result and for each written slot
 * according to its kind, and give returns that value, writes it through the call's addresses and
 * counts it by hash. Every draw comes from the one SoakRandom, so a seed repeats the same faults.
 */
#include "host/stand_in.h"
#include "host/world/natives.h"
#include "sim/soak/soak_faults.h"

#include <bit>
#include <climits>
#include <limits>

namespace sim {
namespace {

// A native that neither answers nor writes through an address has nothing to get wrong.
bool answersSomething(const game::NativeShape& shape) {
    if (shape.result != game::Value::None) {
        return true;
    }
    for (std::size_t slot = 0; slot < shape.slotCount; ++slot) {
        if (shape.written[slot] != game::Value::None) {
            return true;
        }
    }
    return false;
}

// When a slot's pointer argument is null, nothing is written there, but give still counts the
// answer.
template <typename T> void writeThrough(const host::NativeCall& call, std::size_t slot, T value) {
    if (T* target = call.pointerArg<T>(slot)) {
        *target = value;
    }
}

constexpr float floatLimit = std::numeric_limits<float>::max();
// NaN of both signs, both infinities, the largest finite float either way, both zeros, the
// smallest denormal, and plain values that are negative or far too large.
constexpr std::array<float, 12> wrongFloats = {
    std::numeric_limits<float>::quiet_NaN(),
    -std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(),
    floatLimit,
    -floatLimit,
    0.0f,
    -0.0f,
    std::numeric_limits<float>::denorm_min(),
    -1.0f,
    1.0e9f,
    -1.0e9f,
};
constexpr std::array<std::uint32_t, 9> wrongInts = {
    0u,
    0xFFFFFFFFu,
    1u,
    2u,
    static_cast<std::uint32_t>(INT_MAX),
    static_cast<std::uint32_t>(INT_MIN),
    0xFFFFFFFEu,
    100000u,
    1000000000u,
};

} // namespace

// This must run right after world::installNatives, because the handler read here is the one that
// gets wrapped. The lambdas keep `this` and the shape pointer, so this object must outlive them. A
// broken native's wrong answer is drawn once here and given on every call.
void NativeFaults::install(double probability, double brokenChance) {
    for (const std::uint64_t hash : world::answeredNatives()) {
        const game::NativeShape* shape = game::findShape(hash);
        if (shape == nullptr || !answersSomething(*shape)) {
            continue;
        }
        const host::NativeHandler answer = host::nativeHandler(hash);
        if (random.chance(brokenChance)) {
            ++broken;
            host::setNativeHandler(
                hash, [this, shape, answer, always = wrongAnswer(*shape)](host::NativeCall& call) {
                    answer(call);
                    give(always, *shape, call);
                });
        } else {
            host::setNativeHandler(hash,
                                   [this, shape, answer, probability](host::NativeCall& call) {
                                       answer(call);
                                       // With a probability of zero the draw is skipped entirely,
                                       // so the random sequence is not advanced.
                                       if (probability > 0.0 && random.chance(probability)) {
                                           give(wrongAnswer(*shape), *shape, call);
                                       }
                                   });
        }
    }
}

NativeFaults::WrongValue NativeFaults::wrongValue(game::Value kind) {
    WrongValue value;
    switch (kind) {
    case game::Value::Int:
        value.scalar = wrongInt();
        break;
    case game::Value::Float:
        // A float travels as its raw 32 bits, and give returns it through the same scalar path as
        // an int.
        value.scalar = std::bit_cast<std::uint32_t>(wrongFloat());
        break;
    case game::Value::Vector:
        value.vector = wrongVector();
        break;
    case game::Value::None:
        break;
    }
    return value;
}

NativeFaults::WrongAnswer NativeFaults::wrongAnswer(const game::NativeShape& shape) {
    WrongAnswer answer;
    answer.result = wrongValue(shape.result);
    for (std::size_t slot = 0; slot < shape.slotCount; ++slot) {
        answer.written[slot] = wrongValue(shape.written[slot]);
    }
    return answer;
}

void NativeFaults::give(const WrongAnswer& answer, const game::NativeShape& shape,
                        host::NativeCall& call) {
    // Int and Float results both go back as the 32-bit scalar, so a Float result carries the wrong
    // float's bit pattern.
    switch (shape.result) {
    case game::Value::Int:
    case game::Value::Float:
        call.returnHandle(answer.result.scalar);
        break;
    case game::Value::Vector:
        call.returnVector(answer.result.vector);
        break;
    case game::Value::None:
        break;
    }
    for (std::size_t slot = 0; slot < shape.slotCount; ++slot) {
        switch (shape.written[slot]) {
        case game::Value::Int:
        case game::Value::Float:
            writeThrough(call, slot, answer.written[slot].scalar);
            break;
        case game::Value::Vector:
            writeThrough(call, slot, answer.written[slot].vector);
            break;
        case game::Value::None:
            break;
        }
    }
    // Every wrong answer given is counted, even when there was no address to write through.
    ++wrong[shape.hash];
}

float NativeFaults::wrongFloat() {
    // One time in ten this is any 32-bit pattern at all, NaN payloads included; otherwise it is
    // one of the twelve listed floats.
    return random.chance(0.1) ? std::bit_cast<float>(random.bits())
                              : random.pick(std::span<const float>(wrongFloats));
}

std::uint32_t NativeFaults::wrongInt() {
    const std::span<const world::Entity> everyone = world.entities();
    // With entities present, the odds are 0.3 for an entity handle, 0.07 for random bits and 0.63
    // for a listed int; with no entities, they are 0.1 for bits and 0.9 for the list.
    if (!everyone.empty() && random.chance(0.3)) {
        // Someone else in the world, or someone already gone from it.
        return everyone[static_cast<std::size_t>(
                            random.integer(0, static_cast<int>(everyone.size()) - 1))]
            .handle;
    }
    return random.chance(0.1) ? random.bits()
                              : random.pick(std::span<const std::uint32_t>(wrongInts));
}

Vector3 NativeFaults::wrongVector() {
    // Half the vectors have three equal components, and half have three independent draws.
    if (random.chance(0.5)) {
        const float value = wrongFloat();
        return {value, value, value};
    }
    return {wrongFloat(), wrongFloat(), wrongFloat()};
}

} // namespace sim
