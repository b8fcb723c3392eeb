#include "game/natives.h"
#include "host/trace.h"

#include <gtest/gtest.h>

namespace {

// The short form a replay names a differing call by; the trace's own form is
// held by tests/game/native_catalogue_test.cpp.
TEST(CallDescription, NamesTheNativeAndShowsFloatsAndAddresses) {
    struct Row {
        std::uint64_t hash;
        std::vector<std::uint64_t> slots;
        const char* text;
    };
    const Row table[] = {
        {natives::GET_MODEL_DIMENSIONS.hash,
         {0x2A, 0x7FFF0000, 0x7FFF0010},
         "GET_MODEL_DIMENSIONS(0x0000002A, ptr, ptr)"},
        {natives::NATIVE_E43701C36CAFF1A4.hash, {9}, "-(0x00000009)"},
        {0x0123456789ABCDEF, {5, 0x100000000}, "0x0123456789ABCDEF(0x00000005, 0x100000000)"},
        {natives::GET_HEADING_FROM_VECTOR_2D.hash,
         {0x42C80000, 0x3F800000},
         "GET_HEADING_FROM_VECTOR_2D(0x42C80000 (100), 0x3F800000 (1))"},
    };
    for (const Row& row : table) {
        EXPECT_EQ(host::describeCall(row.hash, row.slots), row.text);
    }
}

} // namespace
