#pragma once
// Whether a level can still change by itself, and the count behind it.
//
// A level is settled when nothing in it is under way:
//   - no banknotes in flight: no transfer from a pile to a deck slot, from a pile to the
//     customer or from a deck slot to the customer, from the moment it flags its two ends
//     until it drops those flags (a stack's short settle afterwards does not count);
//   - no customer walking: a walk from its bag closing to its bag opening, also a served
//     customer walking away;
//   - no gameplay wait pending: a deck slot's second look after a landing, a send-off
//     before the line moves up, the loss re-check, the win wait.
// Screen animations, the tutorial and the UI do not count.
//
// Each of those holds a LevelActivity for as long as it runs; settled is a count of zero.
// The count belongs to the current engine::Application.

#include <memory>

class LevelActivity {
  public:
    LevelActivity();
    ~LevelActivity();
    LevelActivity(const LevelActivity&) = delete;
    LevelActivity& operator=(const LevelActivity&) = delete;

    // How many are under way now.
    static int Count();
    static bool Settled() { return Count() == 0; }

  private:
    // Kept, so an activity ended while its application is torn down counts where it began.
    std::shared_ptr<int> _count;
};
