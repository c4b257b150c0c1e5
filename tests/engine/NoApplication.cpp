// Engine calls that need a running Application fail with an exception in every build when
// there is none (before the first one is made, or after it is gone), instead of going on
// with a null scene or application.
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

engine::Task<void> WaitAFrame() {
    co_await engine::NextFrame();
}

void ExpectEveryCallThrows() {
    struct Row {
        const char* call;
        std::function<void()> run;
    };
    const Row rows[] = {
        {"GameObject::Create", [] { engine::GameObject::Create("Orphan"); }},
        {"GameObject::CreateUI", [] { engine::GameObject::CreateUI("Orphan"); }},
        {"UISystem::Get", [] { engine::UISystem::Get(); }},
        {"Audio::Instance", [] { engine::Audio::Instance(); }},
        {"Keyboard::Instance", [] { engine::Keyboard::Instance(); }},
        {"Touch::Instance", [] { engine::Touch::Instance(); }},
        {"awaiting a frame", [] { WaitAFrame().Result(); }},
    };
    for (const Row& row : rows) {
        EXPECT_THROW(row.run(), std::logic_error) << row.call;
    }
}

} // namespace

TEST(NoApplication, CallsThatNeedOneThrowBeforeAndAfterIt) {
    ASSERT_EQ(engine::Application::Current(), nullptr);
    ExpectEveryCallThrows();
    {
        auto app = std::make_unique<engine::Application>();
        EXPECT_NE(engine::GameObject::Create("Kept"), nullptr);
        EXPECT_FALSE(WaitAFrame().IsFaulted());
    }
    ExpectEveryCallThrows();
}
