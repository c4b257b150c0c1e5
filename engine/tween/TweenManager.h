#pragma once
// Runs every tween of one Application. Made on first use through
// Application::Current()->Get<TweenManager>(); it updates once per frame in the Tweens
// phase: scaled tweens by deltaTime, unscaled ones by unscaledDeltaTime.
//
// Timing: a tween advances by the delta of every tween update after its creation, so one
// made before or during a frame's Update moves in that frame; one made inside a tween
// callback first moves in the next frame. Start values are read when the tween starts
// (after its delay), and a zero-duration tween takes effect at that first update.
// Tweens live in pages of a dense array and are recycled; handles carry a generation, so
// a handle to a finished tween stays safe and does nothing.
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AppServices;

namespace detail {
struct TweenRecord;
enum class TweenPlug : uint8_t;
} // namespace detail

class TweenManager {
  public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // The manager of Application::Current(); throws std::logic_error without one.
    static TweenManager& Current();
    // The manager that made ref, while it exists.
    static TweenManager* Find(uint32_t serial);
    // The record of a tween that has not ended, or null.
    static detail::TweenRecord* Resolve(TweenRef ref);
    // The same, for a change to its settings: its state is first handed back from the fast
    // lane, so the change takes effect from the next update on.
    static detail::TweenRecord* Edit(TweenRef ref);

    // One step of every running tween; called by the frame hook (public for benchmarks).
    void Update(float deltaTime, float unscaledDeltaTime);
    // Top-level tweens and sequences that have not ended.
    size_t ActiveCount() const;

    TweenRef Create(detail::TweenPlug plug, void* target, float duration);

    // Kill without completing, or complete first (end values, then OnComplete).
    void Kill(TweenRef ref, bool complete);
    void Complete(TweenRef ref);
    // Starts a tween that has not started from its end value, back to the current one.
    void From(TweenRef ref);
    int Kill(std::string_view id, bool complete);
    int KillTarget(const void* target, bool complete);
    int Complete(std::string_view id);
    bool IsTweening(std::string_view id) const;

    enum class Place { Append, Join, Insert };
    void AddToSequence(TweenRef sequence, TweenRef child, Place place, float at);
    void AddInterval(TweenRef sequence, float seconds);
    void AddCallback(TweenRef sequence, std::function<void()> callback);

    // Resumes h when the tween ends; false when it already has.
    bool AddWaiter(TweenRef ref, std::coroutine_handle<> h);

  private:
    static constexpr uint32_t kPageSize = 256;
    struct ActiveTween;
    static constexpr double kUnlaned = -std::numeric_limits<double>::infinity();

    detail::TweenRecord& At(uint32_t slot) const;
    TweenRef RefOf(uint32_t slot) const;
    bool Alive(uint32_t slot) const;

    bool UpdateMidway(detail::TweenRecord& r);
    void UpdateGeneral(ActiveTween& entry, const double* steps, bool stepped);
    void Lane(size_t index);
    void Unlane(detail::TweenRecord& r);
    void Startup(uint32_t slot);
    void Prepare(detail::TweenRecord& r);
    void Apply(detail::TweenRecord& r, int64_t increments, float eased);
    bool GotoRecord(uint32_t slot, double elapsed, bool callbacks);
    // The time inside the tween after its delay; starts it when first reached. False when
    // it is not due yet or its start killed it.
    bool Enter(uint32_t slot, double elapsed, double& p);
    bool GotoTween(uint32_t slot, double elapsed);
    bool GotoSequence(uint32_t slot, double elapsed, bool callbacks);
    void MoveSequence(uint32_t slot, int64_t loop, double pos, bool callbacks);
    void RenderSequence(uint32_t slot, double from, double to, bool callbacks);
    double Span(const detail::TweenRecord& r) const;
    void CompleteSlot(uint32_t slot);
    void Finish(uint32_t slot);
    void Remove(uint32_t slot);
    void ResumeWaiters(uint32_t slot);
    void Compact();
    void FreeSlot(uint32_t slot);
    template <typename Match> int KillMatching(Match match, bool complete);

    AppServices* _app = nullptr;
    int _hook = 0;
    uint32_t _serial = 0;
    std::vector<std::unique_ptr<detail::TweenRecord[]>> _pages;
    uint32_t _used = 0;
    std::vector<uint32_t> _free;
    // Top-level tweens in creation order, with their records (pages never move).
    // A float tween that runs plainly (started, in no sequence, in its first loop, no
    // OnUpdate) is laned: its entry holds what an update of it needs, and the record's
    // elapsed time and setter are here instead, so the update walks this array alone.
    // Anything that changes, completes or ends the tween unlanes it first; the update lanes
    // it again when it takes the plain step.
    struct ActiveTween {
        double elapsed = 0.0;
        // Below every fraction while not laned, so one compare finds the laned tweens that
        // take the plain step.
        double snapLimit = kUnlaned;
        // The record's float duration and delay, widened once.
        double duration = 1.0;
        double delay = 0.0;
        float start = 0.0f;
        float change = 0.0f;
        Ease ease = Ease::Unset;
        bool laned = false;
        bool unscaled = false;
        std::function<void(float)> setter;
        detail::TweenRecord* record = nullptr;
        uint32_t slot = 0;
    };
    std::vector<ActiveTween> _active;
    // Tweens made during an update wait here until it ends: a laned setter may be running
    // from _active, so its storage must not move.
    std::vector<ActiveTween> _pending;
    int _updating = 0;
    bool _dirty = false;
};

} // namespace engine
