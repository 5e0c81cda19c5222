#pragma once
// Work over many stations that the window may run off its thread: between two stations it
// says how far it is and asks whether to go on, so that Cancel stops it early (its partial
// result is then dropped by the caller).

#include <functional>

// told how far the work is (done of total stations, total 0 when unknown); false: stop now
using work_step = std::function<bool(long done, long total)>;

// true when the work goes on after this step; always without a step function
inline bool go_on(const work_step& step, long done, long total) {
    return !step || step(done, total);
}
