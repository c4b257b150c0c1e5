/*
 * Counts running activities through object lifetime: construction adds one to the current
 * application's counter, and destruction takes one from that same counter.
 */
#include "game/gameplay/level/LevelLiveness.h"

#include "engine/core/AppState.h"

namespace {

struct ActivityCount {
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

} // namespace

LevelActivity::LevelActivity() : _count(engine::AppState<ActivityCount>().count) {
    ++*_count;
}

LevelActivity::~LevelActivity() {
    --*_count;
}

int LevelActivity::Count() {
    return *engine::AppState<ActivityCount>().count;
}
