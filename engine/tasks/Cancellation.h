/*
 * Sources and tokens share one CancelState through shared_ptr: a source sets its flag, and tokens
 * read it. Links point only from child to parent, so cancelling pushes nothing down; a query walks
 * up through the parents afresh. There are no callbacks, so code that holds a token has to poll
 * it.
 */
#pragma once
// Cancellation tokens. A linked source is cancelled when any of its parents is, and can
// also be cancelled on its own. Everything runs on the main thread.
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct CancelState {
    bool cancelled = false;
    // Owning references: a parent's flag stays readable after its source is gone.
    std::vector<std::shared_ptr<CancelState>> parents;
    // Depth-first walk that stops at the first cancelled state. With a source linked to a and b,
    // cancelling b makes this true for the linked state while a still reports false.
    bool IsCancelled() const {
        if (cancelled) {
            return true;
        }
        for (const auto& p : parents) {
            if (p->IsCancelled()) {
                return true;
            }
        }
        return false;
    }
};
} // namespace detail

class CancellationToken {
  public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }
    bool IsCancellationRequested() const { return _state && _state->IsCancelled(); }
    bool CanBeCanceled() const { return _state != nullptr; }

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : _state(std::move(s)) {}
    std::shared_ptr<detail::CancelState> _state;
};

class CancellationTokenSource {
  public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancelState>()) {}

    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a) {
        CancellationTokenSource s;
        // An empty token adds no parent, since the walk in IsCancelled dereferences every entry.
        if (a._state) {
            s._state->parents.push_back(a._state);
        }
        return s;
    }
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a,
                                                           const CancellationToken& b) {
        CancellationTokenSource s = CreateLinkedTokenSource(a);
        if (b._state) {
            s._state->parents.push_back(b._state);
        }
        return s;
    }

    CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel() { _state->cancelled = true; }
    bool IsCancellationRequested() const { return _state->IsCancelled(); }

  private:
    std::shared_ptr<detail::CancelState> _state;
};

} // namespace engine
