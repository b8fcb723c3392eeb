/*
 * Keeps the child limit set by limitChildren; childrenAtATime answers it, or when it is 0 the
 * processor count, never below 1.
 */
#include "sim/process/child_pool.h"

#include <thread>

namespace sim {
namespace {

std::size_t mostChildren = 0;

} // namespace

void limitChildren(std::size_t most) { mostChildren = most; }

std::size_t childrenAtATime() {
    if (mostChildren > 0) {
        return mostChildren;
    }
    const unsigned processors = std::thread::hardware_concurrency();
    return processors > 0 ? processors : 1;
}

} // namespace sim
