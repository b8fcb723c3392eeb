#pragma once
// Game handles are 32-bit; 0 means none.

#include <cstdint>

using Entity = std::uint32_t;
using Ped = Entity;
using Vehicle = Entity;
using Player = std::uint32_t;
using Blip = std::uint32_t;
using Hash = std::uint32_t;
using BOOL = std::int32_t;
