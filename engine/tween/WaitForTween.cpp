/*
 * Parks the coroutine with the tween's manager; a false result resumes it at once.
 */
#include "engine/tween/WaitForTween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

bool WaitForTweenAwaiter::await_suspend(std::coroutine_handle<> h) const {
    TweenManager* m = TweenManager::Find(ref.manager);
    return m && m->AddWaiter(ref, h);
}

} // namespace engine
