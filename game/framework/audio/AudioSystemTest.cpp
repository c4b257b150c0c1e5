/*
 * Polls five keys on each update and forwards a press to the audio manager. The tests are
 * independent, so keys pressed together all act, in the order A, S, D, F, G.
 */
#include "game/framework/audio/AudioSystemTest.h"

#include "engine/input/Keyboard.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/installer/GameInstaller.h"

void AudioSystemTest::Update() {
    const engine::Keyboard& keyboard = engine::Keyboard::Instance();
    // Looked up only when a key is pressed, so updates without input do not touch the
    // GameInstaller instance.
    auto audio = [] { return GameInstaller::Instance()->SystemLocator().AudioManager(); };
    if (keyboard.GetKeyDown(engine::Key::A)) {
        audio()->PlaySound("ExampleSound");
    }
    if (keyboard.GetKeyDown(engine::Key::S)) {
        audio()->PlayMusic("ExampleMusic");
    }
    if (keyboard.GetKeyDown(engine::Key::D)) {
        audio()->PauseMusic("ExampleMusic");
    }
    if (keyboard.GetKeyDown(engine::Key::F)) {
        audio()->ResumeMusic("ExampleMusic");
    }
    if (keyboard.GetKeyDown(engine::Key::G)) {
        audio()->StopMusic();
    }
}
