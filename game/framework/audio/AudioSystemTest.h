#pragma once
// Keyboard check of the audio system: A plays "ExampleSound"; S plays, D pauses, F resumes
// "ExampleMusic"; G stops the music.
#include "engine/scene/Component.h"

class AudioSystemTest : public engine::Component {
  protected:
    void Update() override;
};
