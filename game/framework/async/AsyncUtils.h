#pragma once
// Waits that poll a condition every pollDelay milliseconds of wall-clock time
// (engine::TimerDelay). The first test runs inside the call; every test runs on the main
// thread. Cancelling the token ends a wait quietly (successfully, with no error); an error
// of the condition fails the wait with that error. The time-out forms fail with
// engine::TimeoutException when timeout milliseconds pass first (a negative time-out
// acts as 0). A pollDelay below 1 ms polls every millisecond.
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <functional>

class AsyncUtils {
  public:
    static constexpr int DefaultPollDelay = 25;

    static engine::Task<void> WaitUntilAsync(engine::CancellationToken ct, std::function<bool()> condition,
                                             int pollDelay = DefaultPollDelay);
    static engine::Task<void> WaitWhileAsync(engine::CancellationToken ct, std::function<bool()> condition,
                                             int pollDelay = DefaultPollDelay);
    static engine::Task<void> WaitUntilAsync(engine::CancellationToken ct, std::function<bool()> condition,
                                             int pollDelay, int timeout);
    static engine::Task<void> WaitWhileAsync(engine::CancellationToken ct, std::function<bool()> condition,
                                             int pollDelay, int timeout);
};
