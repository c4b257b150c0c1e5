#pragma once
// co_await WaitForTween(tween) inside a Task resumes when the tween completes or is
// killed, inside the tween update that ends it; a tween that has already ended does not
// wait. A tween inside a sequence ends for this when the sequence first plays through it.
#include "engine/tween/TweenHandle.h"

#include <coroutine>

namespace engine {

struct WaitForTweenAwaiter {
    TweenRef ref;
    bool await_ready() const noexcept { return !TweenHandle(ref).IsActive(); }
    bool await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

inline WaitForTweenAwaiter WaitForTween(const TweenHandle& tween) {
    return {tween.ref()};
}

} // namespace engine
