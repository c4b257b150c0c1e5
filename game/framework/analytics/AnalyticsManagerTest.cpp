/*
 * Polls the A key on each update and discards the answer.
 */
#include "game/framework/analytics/AnalyticsManagerTest.h"

#include "engine/input/Keyboard.h"

void AnalyticsManagerTest::Update() {
    (void)engine::Keyboard::Instance().GetKeyDown(engine::Key::A);
}
