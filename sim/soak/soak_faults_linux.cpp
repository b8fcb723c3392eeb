#include "game/natives.h"
#include "host/stand_in.h"
#include "host/world/natives.h"
#include "sim/soak/soak_faults.h"

#include <bit>
#include <climits>
#include <limits>
#include <type_traits>

namespace sim {
namespace {

enum class AnswerKind { None, Int, Float, Vector };

template <typename R> constexpr AnswerKind answerKindOf() {
    if constexpr (std::is_void_v<R>) {
        return AnswerKind::None;
    } else if constexpr (std::is_same_v<R, float>) {
        return AnswerKind::Float;
    } else if constexpr (std::is_same_v<R, Vector3>) {
        return AnswerKind::Vector;
    } else {
        static_assert(std::is_integral_v<R>);
        return AnswerKind::Int;
    }
}

struct NativeAnswer {
    std::uint64_t hash;
    AnswerKind kind;
};

// What each native answers, from the same rows as the plugin's typed natives.
constexpr NativeAnswer nativeAnswers[] = {
#define VOLMIRA_NATIVE(name, hash, result, ...) {hash, answerKindOf<result>()},
#define VOLMIRA_NATIVE_BY_HASH VOLMIRA_NATIVE
#include "game/natives.def"
#undef VOLMIRA_NATIVE_BY_HASH
#undef VOLMIRA_NATIVE
};

AnswerKind answerKind(std::uint64_t hash) {
    for (const NativeAnswer& answer : nativeAnswers) {
        if (answer.hash == hash) {
            return answer.kind;
        }
    }
    return AnswerKind::None;
}

bool answersThroughPointer(std::uint64_t hash) {
    return hash == natives::GET_MODEL_DIMENSIONS.hash ||
           hash == natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT.hash;
}

template <typename T> void writeThrough(const host::NativeCall& call, std::size_t slot, T value) {
    if (T* target = call.pointerArg<T>(slot)) {
        *target = value;
    }
}

constexpr float floatLimit = std::numeric_limits<float>::max();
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

void NativeFaults::install(double probability, double brokenChance) {
    for (const std::uint64_t hash : world::answeredNatives()) {
        if (answerKind(hash) == AnswerKind::None && !answersThroughPointer(hash)) {
            continue;
        }
        const host::NativeHandler answer = host::nativeHandler(hash);
        if (random.chance(brokenChance)) {
            ++broken;
            host::setNativeHandler(
                hash, [this, hash, answer, always = wrongAnswer(hash)](host::NativeCall& call) {
                    answer(call);
                    give(always, hash, call);
                });
        } else {
            host::setNativeHandler(hash, [this, hash, answer, probability](host::NativeCall& call) {
                answer(call);
                if (probability > 0.0 && random.chance(probability)) {
                    give(wrongAnswer(hash), hash, call);
                }
            });
        }
    }
}

NativeFaults::WrongAnswer NativeFaults::wrongAnswer(std::uint64_t hash) {
    WrongAnswer answer;
    switch (answerKind(hash)) {
    case AnswerKind::Int:
        answer.scalar = wrongInt();
        break;
    case AnswerKind::Float:
        answer.scalar = std::bit_cast<std::uint32_t>(wrongFloat());
        break;
    case AnswerKind::Vector:
        answer.vector = wrongVector();
        break;
    case AnswerKind::None:
        break;
    }
    if (hash == natives::GET_MODEL_DIMENSIONS.hash) {
        answer.minimum = wrongVector();
        answer.maximum = wrongVector();
    } else if (hash == natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT.hash) {
        answer.aimedAt = wrongInt();
    }
    return answer;
}

void NativeFaults::give(const WrongAnswer& answer, std::uint64_t hash, host::NativeCall& call) {
    switch (answerKind(hash)) {
    case AnswerKind::Int:
    case AnswerKind::Float:
        call.returnHandle(answer.scalar);
        break;
    case AnswerKind::Vector:
        call.returnVector(answer.vector);
        break;
    case AnswerKind::None:
        break;
    }
    if (hash == natives::GET_MODEL_DIMENSIONS.hash) {
        writeThrough(call, 1, answer.minimum);
        writeThrough(call, 2, answer.maximum);
    } else if (hash == natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT.hash) {
        writeThrough(call, 1, answer.aimedAt);
    }
    ++wrong[hash];
}

float NativeFaults::wrongFloat() {
    return random.chance(0.1) ? std::bit_cast<float>(random.bits())
                              : random.pick(std::span<const float>(wrongFloats));
}

std::uint32_t NativeFaults::wrongInt() {
    const std::span<const world::Entity> everyone = world.entities();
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
    if (random.chance(0.5)) {
        const float value = wrongFloat();
        return {value, value, value};
    }
    return {wrongFloat(), wrongFloat(), wrongFloat()};
}

} // namespace sim
