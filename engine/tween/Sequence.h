#pragma once
// A handle to a timeline of tweens and callbacks, made by Tweens::Sequence(). Added
// tweens stop running on their own and follow the sequence's time; each reads its start
// values when the sequence first reaches it.
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

class Sequence : public TweenControls<Sequence> {
  public:
    using TweenControls::TweenControls;

    // At the current end of the sequence.
    Sequence& Append(const TweenHandle& tween);
    // At the start of the previously added tween or callback, running beside it.
    Sequence& Join(const TweenHandle& tween);
    // At a time in seconds from the start of the sequence.
    Sequence& Insert(float time, const TweenHandle& tween);
    // Extends the sequence by a pause.
    Sequence& AppendInterval(float seconds);
    // Called when the sequence passes its current end.
    Sequence& AppendCallback(std::function<void()> callback);
};

} // namespace engine
