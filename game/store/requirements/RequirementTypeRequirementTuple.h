#pragma once
// An entry of GameInstaller::Requirements: the requirement asset for a type (null when unset).
#include "game/store/requirements/IRequirement.h"
#include "game/store/requirements/RequirementType.h"

#include <memory>

struct RequirementTypeRequirementTuple {
    RequirementType requirementType = RequirementType::Level;
    std::shared_ptr<BaseRequirement> requirement;
};
