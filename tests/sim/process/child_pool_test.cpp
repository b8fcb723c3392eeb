/*
 * Runs each job of a ChildWork through runChildren, which calls its run with the job's index in a
 * child process. The answers come back one optional ChildAnswer per index, in index order, and are
 * empty where the child failed. limitChildren caps how many children run at once and stays in
 * force until it is called again, so the test that sets it sets it back. The last test wraps three
 * runChildren calls in one WholeJobProgress and reads what reached standard error, to see that the
 * terminal line counts across batches.
 */
#include "sim/process/child_pool.h"
#include "sim/process/progress.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// More children than processors, so that some wait for a place.
TEST(ChildPool, AnswersEachChildInItsOrder) {
    sim::ChildWork work;
    work.count = 9;
    work.run = [](std::size_t i) {
        // Every third answer is empty and the others hold 2000 copies of the index, so both empty
        // and large answers must come back whole; index 4, for one, answers 2000 values of 4.0.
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
                // The failure happens only in the child for index 1. An abort or an _exit run in
                // this process would end the test itself, so indices 0 and 2 still answering shows
                // that each job runs apart from the test and from the others.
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

// --jobs N: never more than N children at once. Each child marks itself
// running in a shared folder and counts the marks it sees.
TEST(ChildPool, RunsNoMoreChildrenAtOnceThanItIsLimitedTo) {
    char folderName[] = "/tmp/volmira-jobs-XXXXXX";
    ASSERT_NE(mkdtemp(folderName), nullptr);
    const std::filesystem::path folder = folderName;
    for (const std::size_t most : {std::size_t{1}, std::size_t{2}}) {
        sim::limitChildren(most);
        sim::ChildWork work;
        work.count = 6;
        // Each child keeps its mark for the whole of its 100 ms sleep, so every child running at
        // the same time sees it; a count above most means more than most children overlapped.
        work.run = [&folder](std::size_t i) {
            const std::filesystem::path mark = folder / std::to_string(i);
            std::ofstream(mark).put('x');
            usleep(100000);
            double seen = 0;
            for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
                ++seen;
            }
            std::filesystem::remove(mark);
            return sim::ChildAnswer{seen};
        };
        for (const auto& answer : sim::runChildren(work)) {
            ASSERT_TRUE(answer.has_value());
            EXPECT_LE(answer->front(), static_cast<double>(most));
        }
    }
    // Set back to 0 once both limits are tried, so that the limit of 2 is not left in force for
    // the tests that follow.
    sim::limitChildren(0);
    std::filesystem::remove_all(folder);
}

// A band or a calibration runs its children in batches: its line on the
// terminal counts the whole job, never each batch from 0 again. Standard error
// is a terminal (a pseudo-terminal's) for the while.
TEST(ChildPool, ProgressCountsAJobRunInBatchesAsOne) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const int side = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(side, 0);
    // Flushed before each swap of the descriptor, so no buffered text lands on the wrong side of
    // it.
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    dup2(side, STDERR_FILENO);
    {
        // The progress object's scope closes before standard error is put back, so whatever it
        // writes as it ends also reaches the pseudo-terminal.
        const sim::WholeJobProgress job(6);
        for (int batch = 0; batch < 3; ++batch) {
            sim::ChildWork work;
            work.count = 2;
            work.run = [](std::size_t) { return sim::ChildAnswer{}; };
            sim::runChildren(work);
        }
    }
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);

    // Non-blocking, so the read loop stops once the pseudo-terminal has nothing more to give
    // instead of waiting for more.
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;) {
        shown.append(buffer, static_cast<std::size_t>(got));
    }
    close(side);
    close(terminal);
    EXPECT_NE(shown.find("6 of 6 runs done"), std::string::npos) << shown;
    // Three batches of 2: a count that started again with each batch would show " of 2 "
    // somewhere.
    EXPECT_EQ(shown.find(" of 2 "), std::string::npos) << shown;
}

} // namespace
