/*
 * Finds a shortest winning tap list for a level by breadth-first search, replays tap lists, and
 * measures how random tapping ends. States come from the model, are packed into fixed-size keys
 * and are numbered by a hash set in order of discovery. That numbering links the search's parallel
 * lists: a key, the state it was reached from and the tap that led there share one index.
 * CheckLevel ties the parts together and, for a tutorial level, repeats the search for every early
 * first tap.
 */
#include "tools/levelcheck/Search.h"

#include <array>

namespace levelcheck {

namespace {

// A settled state packed into 64 bytes: one byte per pile (stacks left, top count), one per
// deck slot (count, colour), then order, count, money and tutorial step.
constexpr size_t kKeyBytes = 64;
// Deck slots, order, order count, money slots, tutorial step and outcome: 5 + 1 + 1 + 3 + 1 + 1 =
// 12 bytes. With 52 piles the key is exactly full, so another field or a higher pile limit needs a
// larger kKeyBytes, which must stay a multiple of 8 for Hash.
constexpr size_t kFixedBytes = kDeckSlots + 1 + 1 + kMoneySlots + 1 + 1;
static_assert(kMaxPiles + kFixedBytes <= kKeyBytes);

struct Key {
    std::array<uint8_t, kKeyBytes> bytes{};
    bool operator==(const Key&) const = default;
};

// Bytes past the last field stay zero, so equal states give equal keys. The layout shifts with the
// pile count, so keys compare meaningfully only within one level.
Key Encode(const State& s) {
    Key k;
    size_t i = 0;
    for (int p = 0; p < s.piles; ++p) {
        // Four bits each: 3 stacks left with 7 banknotes on top becomes 0x37. The model's limits
        // of 15 stacks and 10 banknotes fit.
        k.bytes[i++] = static_cast<uint8_t>(s.left[p] << 4 | s.top[p]);
    }
    for (const DeckSlotState& d : s.deck) {
        // The colour takes the low three bits, so its enum value must be a multiple of 10 no
        // higher than 70. A count of 7 with colour value 30 gives 7 * 8 + 3 = 59.
        k.bytes[i++] = static_cast<uint8_t>(d.count << 3 | static_cast<int>(d.color) / 10);
    }
    k.bytes[i++] = static_cast<uint8_t>(s.order);
    // The offset lets counts from -64 to 191 survive the round trip through an unsigned byte; -1
    // is stored as 63.
    k.bytes[i++] = static_cast<uint8_t>(s.orderCount + 64);
    for (uint8_t m : s.money) {
        k.bytes[i++] = m;
    }
    k.bytes[i++] = static_cast<uint8_t>(s.tutorialStep);
    k.bytes[i++] = static_cast<uint8_t>(s.outcome);
    return k;
}

// Must read the fields in the order Encode writes them, with the same pile count, because the key
// does not store that count.
State Decode(const Key& k, size_t piles) {
    State s;
    s.piles = static_cast<int>(piles);
    size_t i = 0;
    for (size_t p = 0; p < piles; ++p) {
        s.left[p] = k.bytes[i] >> 4;
        s.top[p] = k.bytes[i++] & 0x0F;
    }
    for (DeckSlotState& d : s.deck) {
        d.count = k.bytes[i] >> 3;
        d.color = static_cast<StackColor>((k.bytes[i++] & 0x07) * 10);
    }
    s.order = k.bytes[i++];
    s.orderCount = k.bytes[i++] - 64;
    for (uint8_t& m : s.money) {
        m = k.bytes[i++];
    }
    s.tutorialStep = k.bytes[i++];
    s.outcome = static_cast<Outcome>(k.bytes[i++]);
    return s;
}

uint64_t Hash(const Key& k) {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < kKeyBytes; i += 8) {
        uint64_t w = 0;
        for (size_t b = 0; b < 8; ++b) {
            // Assembling the word by shifts gives the same hash whatever the machine's byte order.
            w |= static_cast<uint64_t>(k.bytes[i + b]) << (8 * b);
        }
        h ^= w;
        h *= 0xFF51AFD7ED558CCDull;
        // Brings high bits down, since the table picks a slot from the low bits.
        h ^= h >> 33;
    }
    return h;
}

// Open addressing over indexes into the state list.
class StateSet {
  public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    // The table length must stay a power of two for the masks below; Grow keeps it so by doubling.
    explicit StateSet(std::vector<Key>& keys) : _keys(keys) { _slots.assign(1 << 12, kNone); }

    // The index of k, adding it (as the next index) when new.
    std::pair<uint32_t, bool> Insert(const Key& k) {
        // Keeps the table at most half full, so probing always meets an empty slot and ends. With
        // 4096 slots, the call made when 2048 keys are stored grows it first.
        if ((_keys.size() + 1) * 2 > _slots.size()) {
            Grow();
        }
        size_t mask = _slots.size() - 1;
        for (size_t i = Hash(k) & mask;; i = (i + 1) & mask) {
            if (_slots[i] == kNone) {
                _slots[i] = static_cast<uint32_t>(_keys.size());
                _keys.push_back(k);
                return {_slots[i], true};
            }
            if (_keys[_slots[i]] == k) {
                return {_slots[i], false};
            }
        }
    }

  private:
    void Grow() {
        std::vector<uint32_t> old(_slots.size() * 2, kNone);
        old.swap(_slots);
        size_t mask = _slots.size() - 1;
        for (uint32_t index : old) {
            if (index == kNone) {
                continue;
            }
            size_t i = Hash(_keys[index]) & mask;
            // Stored keys are distinct, so rehashing needs no key comparison, just the next free
            // slot.
            while (_slots[i] != kNone) {
                i = (i + 1) & mask;
            }
            _slots[i] = index;
        }
    }

    std::vector<Key>& _keys;
    std::vector<uint32_t> _slots;
};

// SplitMix64: small, fast and the same on every platform.
class Random {
  public:
    explicit Random(uint64_t seed) : _state(seed) {}
    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n) without modulo bias.
    size_t Below(size_t n) {
        uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        uint64_t v = Next();
        while (v >= limit) {
            v = Next();
        }
        return static_cast<size_t>(v % n);
    }

  private:
    uint64_t _state;
};

} // namespace

SearchResult ShortestWin(const Model& model, const State& start, size_t maxStates) {
    const size_t piles = model.level().piles.size();
    SearchResult result;
    // Doubles as the search queue: new states are appended and head walks them in order, so states
    // fewer taps away are expanded first.
    std::vector<Key> keys;
    std::vector<uint32_t> parent;
    std::vector<uint8_t> via;
    StateSet set(keys);
    set.Insert(Encode(start));
    parent.push_back(StateSet::kNone);
    via.push_back(0);
    auto pathTo = [&](uint32_t index) {
        std::vector<int> taps;
        // Walks back from the win to the start, whose parent is kNone, so the taps come out last
        // first and are reversed on return.
        for (uint32_t i = index; parent[i] != StateSet::kNone; i = parent[i]) {
            taps.push_back(via[i]);
        }
        return std::vector<int>(taps.rbegin(), taps.rend());
    };
    if (start.outcome == Outcome::Won) {
        result.winnable = true;
        result.states = 1;
        return result;
    }
    for (size_t head = 0; head < keys.size(); ++head) {
        // A decoded copy, because inserting successors can reallocate keys.
        State s = Decode(keys[head], piles);
        // Lost states stay in the set, so they count as reached, but are not expanded.
        if (s.outcome != Outcome::Playing) {
            continue;
        }
        for (int p : model.Moves(s)) {
            State next = model.Tap(s, p);
            auto [index, added] = set.Insert(Encode(next));
            if (!added) {
                continue;
            }
            // Pushed only for new states, which keeps parent and via aligned with keys.
            parent.push_back(static_cast<uint32_t>(head));
            via.push_back(static_cast<uint8_t>(p));
            if (next.outcome == Outcome::Won) {
                result.winnable = true;
                result.taps = pathTo(index);
                result.states = keys.size();
                return result;
            }
            // Tested after the win, so a win that lands on the limit is still reported. Stopping
            // here leaves winnable false with complete false, meaning undecided rather than
            // unwinnable.
            if (keys.size() >= maxStates) {
                result.complete = false;
                result.states = keys.size();
                return result;
            }
        }
    }
    result.states = keys.size();
    return result;
}

State Replay(const Model& model, const State& start, const std::vector<int>& taps) {
    State s = start;
    for (int p : taps) {
        if (s.outcome != Outcome::Playing) {
            break;
        }
        s = model.Tap(s, p);
    }
    return s;
}

RandomShares RandomPlays(const Model& model, const State& start, int plays, uint64_t seed, int maxTaps) {
    RandomShares shares;
    if (plays <= 0) {
        return shares;
    }
    // One generator runs through all the plays, so a seed reproduces the whole batch, not a single
    // play.
    Random random(seed);
    int counts[4] = {};
    for (int play = 0; play < plays; ++play) {
        State s = start;
        for (int tap = 0; tap < maxTaps && s.outcome == Outcome::Playing; ++tap) {
            std::vector<int> piles = model.Tappable(s);
            if (piles.empty()) {
                break;
            }
            // Tappable ignores the tutorial gate, so a swallowed tap leaves the state as it was
            // yet still uses up one of maxTaps.
            s = model.Tap(s, piles[random.Below(piles.size())]);
        }
        ++counts[s.outcome == Outcome::Won        ? 0
                 : s.outcome == Outcome::Lost     ? 1
                 : s.outcome == Outcome::LastLine ? 2
                                                  : 3];
    }
    shares.won = static_cast<double>(counts[0]) / plays;
    shares.lost = static_cast<double>(counts[1]) / plays;
    shares.lastLine = static_cast<double>(counts[2]) / plays;
    shares.noEnd = static_cast<double>(counts[3]) / plays;
    return shares;
}

double RandomWinShare(const Model& model, const State& start, int plays, uint64_t seed, int maxTaps) {
    return RandomPlays(model, start, plays, seed, maxTaps).won;
}

LevelReport CheckLevel(const Level& level, bool tutorial, int plays, uint64_t seed, size_t maxStates) {
    Model model(level, tutorial);
    LevelReport report;
    report.level = level.level;
    report.tutorial = tutorial;
    const State start = model.Initial();
    SearchResult found = ShortestWin(model, start, maxStates);
    report.winnable = found.winnable;
    report.states = found.states;
    report.complete = found.complete;
    for (int p : found.taps) {
        report.taps.emplace_back(level.piles[p].row, level.piles[p].col);
    }
    if (tutorial) {
        // The first tutorial tap may come any frame from the tutorial's start until the
        // first customer arrives; then it goes to the deck.
        const int first = model.TutorialPile(0);
        // Each frame gets its own full search, since the moment of the tap can change the settled
        // state that follows.
        for (int frame = kTutorialStartFrame; frame < Model::ArrivalFrame(); ++frame) {
            State early = model.InitialWithEarlyTap(first, frame);
            SearchResult rest = ShortestWin(model, early, maxStates);
            report.complete = report.complete && rest.complete;
            report.earlyTapWinnable = report.earlyTapWinnable && rest.winnable;
            // The early state already contains the first tap, so the replay starts from the
            // second: a list of 5 taps leaves 4. An empty list stays empty.
            std::vector<int> tail(found.taps.begin() + (found.taps.empty() ? 0 : 1), found.taps.end());
            report.earlyTapListWins = report.earlyTapListWins && found.winnable &&
                                      Replay(model, early, tail).outcome == Outcome::Won;
        }
        // A tutorial level counts as winnable only if a win also remains after every early first
        // tap.
        report.winnable = report.winnable && report.earlyTapWinnable;
    }
    report.random = RandomPlays(model, start, plays, seed);
    return report;
}

} // namespace levelcheck
