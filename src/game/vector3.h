/*
 * Lays out the game's vector with a 32-bit pad after each float, so the 24-byte layout checked
 * below matches what natives read and write.
 */
#pragma once
// The game's vector: three floats, each padded to 8 bytes.

#include <cstddef>
#include <cstdint>

struct Vector3 {
    float x = 0.0f;
    std::uint32_t padX = 0;
    float y = 0.0f;
    std::uint32_t padY = 0;
    float z = 0.0f;
    std::uint32_t padZ = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
};

static_assert(sizeof(Vector3) == 24);
static_assert(offsetof(Vector3, x) == 0);
static_assert(offsetof(Vector3, y) == 8);
static_assert(offsetof(Vector3, z) == 16);
