#include "sim/process/child_pool.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// More children than processors, so that some wait for a place.
TEST(ChildPool, AnswersEachChildInItsOrder) {
    sim::ChildWork work;
    work.count = 9;
    work.run = [](std::size_t i) {
        sim::ChildAnswer answer(i % 3 == 0 ? 0 : 2000, static_cast<double>(i));
        return answer;
    };
    const auto answers = sim::runChildren(work);
    ASSERT_EQ(answers.size(), work.count);
    for (std::size_t i = 0; i < work.count; ++i) {
        ASSERT_TRUE(answers[i].has_value()) << i;
        EXPECT_EQ(answers[i]->size(), i % 3 == 0 ? 0u : 2000u) << i;
        if (!answers[i]->empty()) {
            EXPECT_EQ(answers[i]->back(), static_cast<double>(i));
        }
    }
}

TEST(ChildPool, AChildThatFailsAnswersNothingAndTheOthersStillAnswer) {
    struct Row {
        const char* how;
        void (*fail)();
    };
    const Row table[] = {
        {"throws", [] { throw std::runtime_error("planted failure"); }},
        {"crashes", [] { std::abort(); }},
        {"exits with 3", [] { _exit(3); }},
    };
    for (const Row& row : table) {
        sim::ChildWork work;
        work.count = 3;
        work.run = [&](std::size_t i) {
            if (i == 1) {
                row.fail();
            }
            return sim::ChildAnswer{static_cast<double>(i)};
        };
        const auto answers = sim::runChildren(work);
        ASSERT_EQ(answers.size(), 3u) << row.how;
        EXPECT_EQ(answers[0], sim::ChildAnswer{0.0}) << row.how;
        EXPECT_FALSE(answers[1].has_value()) << row.how;
        EXPECT_EQ(answers[2], sim::ChildAnswer{2.0}) << row.how;
    }
}

} // namespace
