#pragma once
// The tutorial records, loaded by the resource name "TutorialContainer"
// (assets/Resources/TutorialContainer.json): {"tutorials": [record, ...]} (see Tutorial.h).
// A missing list is empty; a malformed record refuses the whole asset with its path.
#include "game/ui/tutorial/Tutorial.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

class TutorialContainer {
  public:
    std::vector<Tutorial> tutorials;
};

void from_json(const nlohmann::json& json, TutorialContainer& container);
