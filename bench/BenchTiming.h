#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

// The best time in milliseconds of runs calls of f: the run least disturbed by the rest of the
// machine.
inline double bestOf(int runs, const std::function<void()>& f) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}
