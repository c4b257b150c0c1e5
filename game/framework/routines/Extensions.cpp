/*
 * Adds checked starts, completion callbacks by key and random identifiers on top of
 * CoroutineController. Each completion callback sits in a KeyWaiter that subscribes to
 * RoutineFinished, compares the key of every raise it receives and unsubscribes at the first
 * match. The waiters are kept in per-Application state because the subscribed handlers point to
 * them.
 */
#include "game/framework/routines/Extensions.h"

#include "engine/core/AppState.h"
#include "game/framework/routines/CoroutineController.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
// A handler of RoutineFinished that answers one key once and then removes itself.
class KeyWaiter {
  public:
    KeyWaiter(std::string key, Extensions::Callback onComplete)
        : _key(std::move(key)), _onComplete(std::move(onComplete)) {}

    // Built anew on each call from the same method and object; the Remove in OnFinished relies on
    // it matching the one that was added.
    engine::Delegate<void(std::string)> Handler() {
        return engine::Delegate<void(std::string)>::Bind<&KeyWaiter::OnFinished>(this);
    }

  private:
    void OnFinished(std::string key) {
        if (_fired || key != _key) {
            return;
        }
        // Set before the callback runs, so a callback that starts and ends the same key again
        // cannot fire this waiter twice.
        _fired = true;
        CoroutineController::RoutineFinished().Remove(Handler());
        if (_onComplete) {
            _onComplete();
        }
    }

    std::string _key;
    Extensions::Callback _onComplete;
    bool _fired = false;
};

// Waiters stay allocated until the Application ends: a raise in progress may still hold
// a handler bound to one that has already fired.
struct ExtensionsState {
    std::vector<std::unique_ptr<KeyWaiter>> waiters;
};

ExtensionsState& extensions() {
    return engine::AppState<ExtensionsState>();
}

void RequireRoutine(const engine::Routine& routine) {
    if (!routine) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'Null routine')");
    }
}
} // namespace

void Extensions::StartCoroutine(engine::Routine routine, const std::string& key) {
    RequireRoutine(routine);
    CoroutineController::StartCoroutine(key, std::move(routine));
}

void Extensions::StartCoroutine(engine::Routine routine) {
    RequireRoutine(routine);
    CoroutineController::StartCoroutine(std::move(routine));
}

void Extensions::OnRoutineWithKeyCompleted(const std::string& key, Callback onComplete) {
    ExtensionsState& s = extensions();
    // The key need not be running: a finish before this call is not seen, and the waiter answers
    // the next one.
    s.waiters.push_back(std::make_unique<KeyWaiter>(key, std::move(onComplete)));
    CoroutineController::RoutineFinished().Add(s.waiters.back()->Handler());
}

void Extensions::OnComplete(const engine::Routine& routine, Callback onComplete) {
    // Matching is by key alone, so another routine made by the same function also triggers the
    // callback, while this routine started under a key of its own does not.
    OnRoutineWithKeyCompleted(CoroutineController::GenerateKey(routine), std::move(onComplete));
}

std::string Extensions::GenerateUniqueString() {
    static std::mt19937_64 rng{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    std::uint64_t a = rng();
    std::uint64_t b = rng();
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(a >> (8 * i));
        bytes[8 + i] = static_cast<std::uint8_t>(b >> (8 * i));
    }
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    size_t i = 0;
    // Takes i through 0, 3, 6, 9 and 12: five groups turn 15 bytes into 20 characters and leave i
    // at 15.
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text.push_back(alphabet[(n >> 18) & 63]);
        text.push_back(alphabet[(n >> 12) & 63]);
        text.push_back(alphabet[(n >> 6) & 63]);
        text.push_back(alphabet[n & 63]);
    }
    // 16 bytes leave one over, which Base64 pads with "=="; the padding is dropped anyway.
    std::uint32_t n = bytes[i] << 16;
    // The last byte gives two characters: its top six bits, then its low two followed by four zero
    // bits. A byte of 0xFF gives "/w".
    text.push_back(alphabet[(n >> 18) & 63]);
    text.push_back(alphabet[(n >> 12) & 63]);
    std::erase(text, '+');
    return text;
}
