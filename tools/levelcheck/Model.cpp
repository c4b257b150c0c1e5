/*
 * Predicts what a tap leads to by playing the level forward as a queue of timed events, jumping
 * from one event's frame to the next. Initial, InitialWithEarlyTap and Tap load one shared Run,
 * let Play drain its queue and read the result back with Settled, so calls on one Model must not
 * overlap. A tap can start a transfer, its landing changes the counts, and a completed order sends
 * the customer off and brings up the next. Moves and Tappable only read a settled state and start
 * no run.
 */
#include "tools/levelcheck/Model.h"

#include <algorithm>
#include <stdexcept>

namespace levelcheck {

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

// Frames until a Delay(ms) started in some frame resumes: the scheduler subtracts each
// later frame's float delta time from the remaining seconds.
int DelayFrames(int ms) {
    // The body runs at least once, so even a zero delay resumes one frame later. For 100 ms, six
    // steps bring remaining to just below zero, which gives 6.
    double remaining = ms / 1000.0;
    int frames = 0;
    do {
        ++frames;
        remaining -= kFrameTime;
    } while (remaining > 1e-9);
    return frames;
}

// Tween updates until a tween of this length finishes (its first update is in the frame it
// was created in, unless it was created during the tween update itself).
int TweenUpdates(double seconds) {
    // The tolerance is one microsecond of tween time, so a rounding error in the sum costs no
    // extra update: 0.5 s takes 30.
    double elapsed = 0.0;
    int updates = 0;
    do {
        ++updates;
        elapsed += kFrameTime;
    } while (elapsed / seconds < 1.0 - 1e-6 / seconds);
    return updates;
}

// Frames of the bag's blend loop: one frame per step until the float sum of frame times
// reaches the duration.
int BlendFrames(float seconds) {
    // The sum stays in float and has no tolerance, so rounding can decide the count; 0.35f comes
    // to 21 frames.
    float elapsed = 0.0f;
    int frames = 0;
    while (elapsed < seconds) {
        ++frames;
        elapsed += kFrameTime;
    }
    return frames;
}

// At 60 frames a second these six come to 6, 30, 72, 30, 300 and 54 frames.
const int kStepFrames = DelayFrames(100);
const int kFlightUpdates = TweenUpdates(0.5);
const int kGoalCheckFrames = DelayFrames(1200);
const int kSendOffFrames = DelayFrames(500);
const int kLossCheckFrames = DelayFrames(5000);
const int kBagFrames = BlendFrames(0.35f) + DelayFrames(550);
constexpr double kWalkSpeed = 12.0;
constexpr double kQueueSpacing = 10.0;
constexpr double kLeaveDistance = 20.0;

// Where in a frame something runs.
enum class Phase : uint8_t { Input = 0, Delay = 1, NextFrame = 2, Tween = 3 };

// Event::a holds a pile for Tap, a transfer index for TransferStep and Landing, a deck slot for
// GoalCheck and a walk index for BagClosed, WalkStart and Arrival.
enum class Kind : uint8_t {
    Tap,
    TransferStep,
    Landing,
    GoalCheck,
    SendOff,
    BagClosed,
    WalkStart,
    Arrival,
    LossCheck,
    TutorialDue
};

struct Event {
    int frame;
    Phase phase;
    uint32_t seq;
    Kind kind;
    int a;
    int b;
};

// The standard heap functions keep the largest element in front, so the comparison is reversed to
// put the earliest event there. Within a frame the phase decides, then the push order: a Delay
// event of frame 30 runs before a Tween event of frame 30.
bool Later(const Event& x, const Event& y) {
    if (x.frame != y.frame) {
        return x.frame > y.frame;
    }
    if (x.phase != y.phase) {
        return x.phase > y.phase;
    }
    return x.seq > y.seq;
}

enum class Route : uint8_t { PileToDeck, PileToCustomer, DeckToCustomer };

// One move of banknotes as a whole. Only the landing of its last banknote changes any count, so
// the source still holds the stack until then.
struct Transfer {
    Route route;
    int source;   // pile or deck slot
    int target;   // deck slot or money slot
    int customer; // receiving customer (order index)
    int flights;  // banknotes that move
    int flown = 0;
    bool partial; // the source keeps the rest
};

struct DeckSlotRun {
    int count = 0;
    StackColor color = StackColor::Default;
    bool transfering = false;
};

struct MoneySlotRun {
    int count = 0;
    bool transfering = false;
};

} // namespace

namespace detail {

// One playing-out of game time from a settled state (or from the load) to the next one.
// Reused between taps, so a tap allocates nothing once the buffers have grown.
class Run {
  public:
    explicit Run(const Model& model) : _model(model), _level(model.level()) {
        _money.resize(_level.orders.size());
    }

    // A settled state has nothing in the air and its customer already in place, so no events are
    // queued and _busReady starts true. Only the front customer's money is restored; earlier
    // customers are gone and later ones have none yet.
    void FromState(const State& s) {
        Reset();
        const int n = static_cast<int>(_level.piles.size());
        for (int p = 0; p < n; ++p) {
            _left[p] = s.left[p];
            _top[p] = s.top[p];
        }
        for (int d = 0; d < kDeckSlots; ++d) {
            _deck[d] = {s.deck[d].count, s.deck[d].color, false};
        }
        _index = s.order;
        _active = s.order;
        _activeCount = s.orderCount;
        _front = s.order;
        _queueHead = s.order;
        for (int m = 0; m < kMoneySlots; ++m) {
            _money[_front][m] = {s.money[m], false};
        }
        _busReady = true;
        _tutorialStep = s.tutorialStep;
        _tutorialDue = true;
    }

    // The level load: orders set, every customer walking in from one place back.
    void FromLoad() {
        Reset();
        const int n = static_cast<int>(_level.piles.size());
        for (int p = 0; p < n; ++p) {
            // Stacks lie bottom first, so the number left also points just past the top one: with
            // 3 left the top is stacks[2].
            _left[p] = static_cast<int>(_level.piles[p].stacks.size());
            _top[p] = _left[p] > 0 ? _level.piles[p].stacks.back().count : 0;
        }
        _index = 0;
        _active = 0;
        _activeCount = _level.orders.at(0).OrderCount;
        _front = 0;
        _queueHead = 0;
        _busReady = false;
        _tutorialStep = _model.tutorial() ? 0 : 3;
        // Before its first step is due the tutorial lets every tap through.
        _tutorialDue = !_model.tutorial();
        if (_model.tutorial()) {
            Push(kTutorialStartFrame, Phase::Delay, Kind::TutorialDue, 0, 0);
        }
        // These walks are equally long, so every customer arrives in frame 103, and the first
        // Arrival to run sets _busReady.
        for (int c = 0; c < static_cast<int>(_level.orders.size()); ++c) {
            StartWalk(kQueueSpacing);
        }
    }

    void ScheduleTap(int pile, int frame) { Push(frame, Phase::Input, Kind::Tap, pile, 0); }

    // The phase is set by hand because no event carries this tap, and FlyBottom reads it to time
    // the landing.
    void TapNow(int pile) {
        _phase = Phase::Input;
        OnTap(pile);
    }

    // Ends when the queue is empty or the game is decided. Events left over after a win or a loss
    // are dropped by the next Reset.
    void Play() {
        while (!_events.empty() && !_won && !_lost) {
            std::pop_heap(_events.begin(), _events.end(), Later);
            Event e = _events.back();
            _events.pop_back();
            _frame = e.frame;
            _phase = e.phase;
            Handle(e);
        }
    }

    State Settled() const {
        State s;
        s.piles = static_cast<int>(_level.piles.size());
        for (int p = 0; p < s.piles; ++p) {
            s.left[p] = static_cast<uint8_t>(_left[p]);
            s.top[p] = static_cast<uint8_t>(_top[p]);
        }
        for (int d = 0; d < kDeckSlots; ++d) {
            s.deck[d] = {static_cast<uint8_t>(_deck[d].count), _deck[d].color};
        }
        // On a win _active still names the last order, since no SendOff follows it, so s.order
        // stays a valid index.
        s.order = _active;
        s.orderCount = _activeCount;
        for (int m = 0; m < kMoneySlots; ++m) {
            s.money[m] = static_cast<uint8_t>(_money[_front][m].count);
        }
        s.tutorialStep = _tutorialStep;
        // A step whose pile has nothing left completes as if tapped.
        while (s.tutorialStep < 3 && s.left[_model.TutorialPile(s.tutorialStep)] == 0) {
            ++s.tutorialStep;
        }
        s.outcome = _won ? Outcome::Won : _lost ? Outcome::Lost : Outcome::Playing;
        // With no events left, nothing moves without a tap. If no tap would send a stack either,
        // the state becomes LastLine instead of Playing.
        if (s.outcome == Outcome::Playing && !AnyPileWouldSend(_model, s)) {
            s.outcome = Outcome::LastLine;
        }
        return s;
    }

  private:
    // clear() keeps the capacity of the vectors. The order, pile and tutorial fields are not
    // touched here; FromState and FromLoad each set them.
    void Reset() {
        _onTransfer.fill(false);
        _deck = {};
        for (auto& customer : _money) {
            customer = {};
        }
        _won = false;
        _lost = false;
        _lossPending = false;
        _frame = 0;
        _phase = Phase::Input;
        _seq = 0;
        _events.clear();
        _transfers.clear();
        _walks.clear();
    }

    void Push(int frame, Phase phase, Kind kind, int a, int b) {
        // The rising sequence number makes events of the same frame and phase run in the order
        // they were pushed, so a run repeats exactly.
        _events.push_back({frame, phase, _seq++, kind, a, b});
        std::push_heap(_events.begin(), _events.end(), Later);
    }

    void Handle(const Event& e) {
        switch (e.kind) {
        case Kind::Tap:
            OnTap(e.a);
            break;
        case Kind::TransferStep:
            TakeOff(e.a);
            break;
        case Kind::Landing:
            Land(e.a);
            break;
        case Kind::GoalCheck:
            LocalCheck(e.a);
            break;
        case Kind::SendOff:
            SendOff();
            break;
        case Kind::BagClosed:
            Push(_frame + DelayFrames(550), Phase::Delay, Kind::WalkStart, e.a, 0);
            break;
        case Kind::WalkStart: {
            // This runs in the Delay phase, ahead of the tween update of the same frame, so that
            // update already counts. A distance of 10 at speed 12 needs 50 updates and ends 49
            // frames later.
            Push(_frame + TweenUpdates(_walks[e.a] / kWalkSpeed) - 1, Phase::Tween, Kind::Arrival, e.a, 0);
            break;
        }
        case Kind::Arrival:
            // The end of every walk marks a customer ready and lets the deck hand over.
            _busReady = true;
            CheckIsThereAnySameColor();
            break;
        case Kind::TutorialDue:
            _tutorialDue = true;
            break;
        case Kind::LossCheck:
            // A new active colour or a landed stack may have changed the position in the meantime,
            // so it is judged afresh. Clearing the flag lets a later full deck start another
            // check.
            if (HasWayOut()) {
                _lossPending = false;
            } else {
                _lost = true;
            }
            break;
        }
    }

    StackColor TopColor(int p) const {
        return _left[p] > 0 ? _level.piles[p].stacks[_left[p] - 1].stackColor : StackColor::Default;
    }
    StackColor ActiveColor() const { return _level.orders[_active].Color; }

    void OnTap(int p) {
        // A pile in transfer ignores taps until its stack lands, so one stack cannot be sent
        // twice.
        if (_left[p] == 0 || _onTransfer[p]) {
            return;
        }
        if (_tutorialStep < 3 && _tutorialDue) {
            if (p != _model.TutorialPile(_tutorialStep)) {
                return;
            }
            // The step counts as done once the right pile is tapped, whether or not a stack can
            // leave it.
            ++_tutorialStep;
        }
        TryAddBankNoteToDeck(p);
    }

    void TryAddBankNoteToDeck(int p) {
        // A matching stack goes straight to the customer only while that customer stands ready;
        // before that it takes a deck slot like any other. With no slot free the pile keeps its
        // stack, though the deck check below still runs.
        if (TopColor(p) == ActiveColor() && _activeCount >= 1 && _busReady) {
            _onTransfer[p] = true;
            AddStackFromBanknote(p);
        } else if (int d = FirstEmptySlot(); d >= 0) {
            _onTransfer[p] = true;
            _deck[d].transfering = true;
            Start({Route::PileToDeck, p, d, -1, _top[p], 0, false});
        }
        CheckIsThereAnySameColor();
    }

    // Empty means holding nothing and not receiving, so a slot is never chosen twice.
    bool SlotEmpty(int d) const { return _deck[d].count == 0 && !_deck[d].transfering; }

    int FirstEmptySlot() const {
        for (int d = 0; d < kDeckSlots; ++d) {
            if (SlotEmpty(d)) {
                return d;
            }
        }
        return -1;
    }

    // Takes the lowest-numbered slot that has room and is not receiving. A slot takes one transfer
    // at a time, so the room worked out at the start still holds at the landing.
    int ChooseMoneySlot() const {
        for (int m = 0; m < kMoneySlots; ++m) {
            const MoneySlotRun& slot = _money[_front][m];
            if (slot.count < kMoneySlotSize && !slot.transfering) {
                return m;
            }
        }
        return -1;
    }

    void AddStackFromBanknote(int p) {
        int m = ChooseMoneySlot();
        if (m < 0) {
            // The pile was flagged before the call, so the flag is taken back here; otherwise
            // later taps on it would be ignored.
            _onTransfer[p] = false;
            return;
        }
        int free = kMoneySlotSize - _money[_front][m].count;
        int n = _top[p];
        _money[_front][m].transfering = true;
        // With room for 6 and a top stack of 10, 6 banknotes fly and partial leaves 4 on the pile.
        Start({Route::PileToCustomer, p, m, _front, std::min(n, free), 0, n > free});
    }

    void AddStackFromAnotherStack(int d) {
        if (_deck[d].transfering) {
            return;
        }
        int m = ChooseMoneySlot();
        if (m < 0) {
            return;
        }
        int free = kMoneySlotSize - _money[_front][m].count;
        int n = _deck[d].count;
        _money[_front][m].transfering = true;
        _deck[d].transfering = true;
        Start({Route::DeckToCustomer, d, m, _front, std::min(n, free), 0, n > free});
    }

    void CheckIsThereAnySameColor() {
        const int limit = _activeCount;
        int handed = 0;
        for (int d = 0; d < kDeckSlots; ++d) {
            if (SlotEmpty(d) || _deck[d].color != ActiveColor() || _deck[d].transfering || !_busReady) {
                continue;
            }
            AddStackFromAnotherStack(d);
            if (++handed == limit) {
                break;
            }
        }
        CheckLoseCondition();
    }

    // A full deck without a way out starts the loss re-check (one at a time).
    void CheckLoseCondition() {
        // A slot that is still receiving counts as taken, so the re-check can be started while a
        // stack is in the air.
        for (int d = 0; d < kDeckSlots; ++d) {
            if (SlotEmpty(d)) {
                return;
            }
        }
        if (HasWayOut() || _won || _lossPending) {
            return;
        }
        _lossPending = true;
        Push(_frame + kLossCheckFrames, Phase::Delay, Kind::LossCheck, 0, 0);
    }

    // A pile whose top stack (flying or not) or a deck slot that holds money of the active
    // colour.
    bool HasWayOut() const {
        const StackColor active = ActiveColor();
        const int n = static_cast<int>(_level.piles.size());
        for (int p = 0; p < n; ++p) {
            if (_left[p] > 0 && TopColor(p) == active) {
                return true;
            }
        }
        for (const DeckSlotRun& slot : _deck) {
            if (slot.count > 0 && slot.color == active) {
                return true;
            }
        }
        return false;
    }

    void LocalCheck(int d) {
        // In the 72 frames since the landing the slot may have been emptied or begun another
        // transfer, so its present contents decide.
        if (_deck[d].count == 0 || _deck[d].transfering) {
            return;
        }
        if (_deck[d].color == ActiveColor() && _busReady) {
            AddStackFromAnotherStack(d);
        }
    }

    void Start(const Transfer& t) {
        _transfers.push_back(t);
        // The first banknote leaves at once and the others follow every 6 frames. Six banknotes
        // take off in frames 0, 6, 12, 18, 24 and 30, and the last lands in frame 59.
        _transfers.back().flown = 1;
        int id = static_cast<int>(_transfers.size()) - 1;
        if (t.flights == 1) {
            FlyBottom(id);
        } else {
            Push(_frame + kStepFrames, Phase::Delay, Kind::TransferStep, id, 0);
        }
    }

    void TakeOff(int id) {
        Transfer& t = _transfers[id];
        ++t.flown;
        if (t.flown == t.flights) {
            FlyBottom(id);
        } else {
            Push(_frame + kStepFrames, Phase::Delay, Kind::TransferStep, id, 0);
        }
    }

    // The bottom banknote's flight; a tween made during the tween update first moves in the
    // next frame.
    void FlyBottom(int id) {
        int updates = _phase == Phase::Tween ? kFlightUpdates : kFlightUpdates - 1;
        Push(_frame + updates, Phase::Tween, Kind::Landing, id, 0);
    }

    void DestroyTopStack(int p) {
        --_left[p];
        _top[p] = _left[p] > 0 ? _level.piles[p].stacks[_left[p] - 1].count : 0;
    }

    void Land(int id) {
        // A copy, because EndCustomerTransfer can start new transfers, and a push onto _transfers
        // may move its elements and leave a reference dangling.
        const Transfer t = _transfers[id];
        switch (t.route) {
        case Route::PileToDeck: {
            DeckSlotRun& slot = _deck[t.target];
            slot.count = t.flights;
            // The colour has to be read before DestroyTopStack uncovers the next stack.
            slot.color = TopColor(t.source);
            // The check right after landing finds the slot still flagged; the one 1200 ms
            // later may hand it over.
            Push(_frame + kGoalCheckFrames, Phase::Delay, Kind::GoalCheck, t.target, 0);
            DestroyTopStack(t.source);
            slot.transfering = false;
            _onTransfer[t.source] = false;
            break;
        }
        case Route::PileToCustomer: {
            MoneySlotRun& slot = _money[t.customer][t.target];
            slot.count += t.flights;
            slot.transfering = false;
            if (t.partial) {
                _top[t.source] -= t.flights;
            } else {
                DestroyTopStack(t.source);
            }
            _onTransfer[t.source] = false;
            EndCustomerTransfer(t, slot.count == kMoneySlotSize);
            break;
        }
        case Route::DeckToCustomer: {
            MoneySlotRun& slot = _money[t.customer][t.target];
            DeckSlotRun& from = _deck[t.source];
            slot.count += t.flights;
            from.count -= t.flights;
            if (from.count == 0) {
                from.color = StackColor::Default;
            }
            slot.transfering = false;
            // Both flags drop before EndCustomerTransfer, whose deck check skips slots in
            // transfer. Otherwise the rest of a split stack would not be offered to the next money
            // slot.
            from.transfering = false;
            EndCustomerTransfer(t, slot.count == kMoneySlotSize);
            break;
        }
        }
    }

    // A fill lowers the order only of the front customer whose order has not completed yet;
    // a transfer into that customer that ends without completing its order lets the deck
    // offer its stacks again. A served customer's late fill changes nothing.
    void EndCustomerTransfer(const Transfer& t, bool filled) {
        // Once the order completes, _index is ahead of _front until SendOff runs; that gap is how
        // a late landing is recognised.
        if (t.customer != _front || t.customer != _index) {
            return;
        }
        bool completed = false;
        if (filled) {
            --_activeCount;
            if (t.target == kMoneySlots - 1) {
                ++_index;
                completed = true;
                BusSend();
            }
        }
        if (!completed) {
            CheckIsThereAnySameColor();
        }
    }

    void BusSend() {
        // From here until the next Arrival no new transfer to a customer can start.
        _busReady = false;
        ++_queueHead;
        if (_queueHead == static_cast<int>(_level.orders.size())) {
            _won = true;
            return;
        }
        Push(_frame + kSendOffFrames, Phase::Delay, Kind::SendOff, 0, 0);
    }

    // 500 ms after the order completed (only while customers remain: the last one wins).
    void SendOff() {
        StartWalk(kLeaveDistance);
        // The colour, the count and the money slots switch to the next customer together. The
        // waiting customers walk 10 and the leaving one 20, so the first Arrival comes from the
        // queue, 103 frames from now.
        _active = _index;
        _activeCount = _level.orders[_active].OrderCount;
        _front = _queueHead;
        for (int c = _queueHead; c < static_cast<int>(_level.orders.size()); ++c) {
            StartWalk(kQueueSpacing);
        }
    }

    // The bag closes (a loop of one frame per step, then a wait) before the walk starts.
    void StartWalk(double distance) {
        _walks.push_back(distance);
        Push(_frame + BlendFrames(0.35f), Phase::NextFrame, Kind::BagClosed,
             static_cast<int>(_walks.size()) - 1, 0);
    }

    const Model& _model;
    const Level& _level;
    std::array<int, kMaxPiles> _left{};
    std::array<int, kMaxPiles> _top{};
    std::array<bool, kMaxPiles> _onTransfer{};
    std::array<DeckSlotRun, kDeckSlots> _deck{};
    std::vector<std::array<MoneySlotRun, kMoneySlots>> _money;
    // _index and _queueHead move on as an order completes; _active and _front follow 30 frames
    // later in SendOff. In a settled state that is still being played all four agree.
    int _index = 0;
    int _active = 0;
    int _activeCount = 0;
    int _front = 0;
    int _queueHead = 0;
    bool _busReady = false;
    bool _won = false;
    bool _lost = false;
    bool _lossPending = false;
    int _tutorialStep = 3;
    bool _tutorialDue = true;

    int _frame = 0;
    Phase _phase = Phase::Input;
    uint32_t _seq = 0;
    std::vector<Event> _events;
    std::vector<Transfer> _transfers;
    std::vector<double> _walks; // distances
};

} // namespace detail

Model::Model(const Level& level, bool tutorial) : _level(level), _tutorial(tutorial) {
    if (_level.orders.empty()) {
        throw std::invalid_argument("a level needs at least one order");
    }
    // The arrays in Run have kMaxPiles entries, so a larger level is refused before a run can
    // index past them.
    if (_level.piles.size() > static_cast<size_t>(kMaxPiles)) {
        throw std::invalid_argument("the model holds at most " + std::to_string(kMaxPiles) + " piles");
    }
    for (const LevelPile& p : _level.piles) {
        if (p.stacks.size() > static_cast<size_t>(kMaxStacksPerPile)) {
            throw std::invalid_argument("the model holds at most " + std::to_string(kMaxStacksPerPile) +
                                        " stacks on a pile");
        }
        for (const BanknoteStackData& d : p.stacks) {
            if (d.count < 1 || d.count > kMoneySlotSize) {
                throw std::invalid_argument("the model holds stacks of 1 to 10 banknotes");
            }
        }
    }
    if (_tutorial) {
        for (int step = 0; step < 3; ++step) {
            // Looked up once. Later code uses these indices unchecked, which is why a missing or
            // empty pile is refused here.
            _tutorialPiles[step] = _level.PileAt(kTutorialCells[step][0], kTutorialCells[step][1]);
            if (_tutorialPiles[step] < 0 || _level.piles[_tutorialPiles[step]].stacks.empty()) {
                throw std::invalid_argument("the tutorial needs a pile on each of its cells");
            }
        }
    }
    _run = std::make_unique<detail::Run>(*this);
}

// Defined here because unique_ptr needs the complete type of Run to delete it.
Model::~Model() = default;

// Counted from the load: 54 frames for the bag, then 50 updates of the walk, the first of them in
// the frame the walk starts, so 54 + 50 - 1 = 103.
int Model::ArrivalFrame() {
    return kBagFrames + TweenUpdates(kQueueSpacing / kWalkSpeed) - 1;
}

State Model::Initial() const {
    _run->FromLoad();
    _run->Play();
    return _run->Settled();
}

// The customer is not ready before frame 103, so until then even a matching stack takes a deck
// slot. Input runs before Tween, so a tap in frame 103 itself still counts as early. The caller
// must pass a valid pile index.
State Model::InitialWithEarlyTap(int pile, int tapFrame) const {
    _run->FromLoad();
    _run->ScheduleTap(pile, tapFrame);
    _run->Play();
    return _run->Settled();
}

// A finished state or a pile out of range comes back unchanged. Otherwise the result holds the
// effects of the tap up to the point where nothing moves any more or the game is decided.
State Model::Tap(const State& s, int pile) const {
    if (s.outcome != Outcome::Playing || pile < 0 || pile >= s.piles) {
        return s;
    }
    _run->FromState(s);
    _run->TapNow(pile);
    _run->Play();
    return _run->Settled();
}

std::vector<int> Model::Moves(const State& s) const {
    std::vector<int> moves;
    if (s.outcome != Outcome::Playing) {
        return moves;
    }
    if (s.tutorialStep < 3) {
        int p = _tutorialPiles[s.tutorialStep];
        if (s.left[p] > 0) {
            moves.push_back(p);
        }
        return moves;
    }
    const StackColor active = _level.orders[s.order].Color;
    // With the deck full, a pile that cannot go straight to the customer stays put, so four such
    // piles add one move, not four.
    bool deckFull =
        std::none_of(s.deck.begin(), s.deck.end(), [](const DeckSlotState& d) { return d.count == 0; });
    bool refusedOnce = false;
    for (int p = 0; p < s.piles; ++p) {
        if (s.left[p] == 0) {
            continue;
        }
        bool goesStraight = _level.piles[p].stacks[s.left[p] - 1].stackColor == active && s.orderCount >= 1;
        if (deckFull && !goesStraight) {
            // Only the deck's walk runs, whichever of these piles is tapped.
            if (refusedOnce) {
                continue;
            }
            refusedOnce = true;
        }
        moves.push_back(p);
    }
    return moves;
}

// Unlike Moves, this keeps the piles whose tap would be ignored or would repeat another pile's
// result.
std::vector<int> Model::Tappable(const State& s) const {
    std::vector<int> piles;
    if (s.outcome != Outcome::Playing) {
        return piles;
    }
    for (int p = 0; p < s.piles; ++p) {
        if (s.left[p] > 0) {
            piles.push_back(p);
        }
    }
    return piles;
}

// A free deck slot takes a stack of any colour, so colour matters only when the deck is full. The
// customer is taken to be ready, as in a settled state, and the tutorial is not looked at.
bool AnyPileWouldSend(const Model& model, const State& s) {
    const Level& level = model.level();
    const StackColor active = level.orders[s.order].Color;
    const bool slotFree =
        std::any_of(s.deck.begin(), s.deck.end(), [](const DeckSlotState& d) { return d.count == 0; });
    for (int p = 0; p < s.piles; ++p) {
        if (s.left[p] > 0 &&
            (slotFree || (level.piles[p].stacks[s.left[p] - 1].stackColor == active && s.orderCount >= 1))) {
            return true;
        }
    }
    return false;
}

} // namespace levelcheck
