#pragma once
// What users keep of a tween or sequence: a small value, safe to copy and to keep after
// the tween has ended (every call is then a no-op and IsActive() is false).
// TweenControls adds the fluent setters shared by Tween and Sequence. Set delay, loops
// and update mode before a tween is added to a sequence; the sequence drives it after.
#include "engine/tween/TweenTypes.h"

#include <functional>
#include <string>

namespace engine {

class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(TweenRef ref) : _ref(ref) {}

    // True until the tween completes or is killed.
    bool IsActive() const;
    // Stops it; with complete it first jumps to the end and runs OnComplete. A tween inside
    // a sequence is stopped through its sequence.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    TweenRef ref() const { return _ref; }

  protected:
    enum class Callback { Start, Update, Complete, Kill };
    void SetDelayImpl(float seconds) const;
    void SetLoopsImpl(int loops, LoopType type) const;
    void SetIdImpl(std::string id) const;
    void SetUpdateImpl(bool unscaled) const;
    void SetCallbackImpl(Callback which, std::function<void()> fn) const;

    TweenRef _ref;
};

template <typename Self> class TweenControls : public TweenHandle {
  public:
    using TweenHandle::TweenHandle;

    // Seconds before it starts; start values are read when it does.
    Self& SetDelay(float seconds) {
        SetDelayImpl(seconds);
        return self();
    }
    // loops: how many times it plays (-1 endless, 0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsImpl(loops, type);
        return self();
    }
    // Tweens::Kill, Complete and IsTweening find it by this id.
    Self& SetId(std::string id) {
        SetIdImpl(std::move(id));
        return self();
    }
    // true: advances by unscaled time, unaffected by Time::timeScale.
    Self& SetUpdate(bool unscaled) {
        SetUpdateImpl(unscaled);
        return self();
    }
    // After the delay, before the first change.
    Self& OnStart(std::function<void()> fn) {
        SetCallbackImpl(Callback::Start, std::move(fn));
        return self();
    }
    // After every change.
    Self& OnUpdate(std::function<void()> fn) {
        SetCallbackImpl(Callback::Update, std::move(fn));
        return self();
    }
    // Once, when the last loop ends or on a completing kill; in a sequence, each time the
    // sequence plays through its end.
    Self& OnComplete(std::function<void()> fn) {
        SetCallbackImpl(Callback::Complete, std::move(fn));
        return self();
    }
    // When it ends for any reason (top-level tweens only).
    Self& OnKill(std::function<void()> fn) {
        SetCallbackImpl(Callback::Kill, std::move(fn));
        return self();
    }

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace engine
