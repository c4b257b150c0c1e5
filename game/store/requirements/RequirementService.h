#pragma once
// Tests conditions through the requirement configured for each type
// (GameInstaller::Instance()->Requirements). A requirement once found is cached for the
// current Application's run; a type without one logs "Requirement not found for " and its
// name each time it is asked for, and its condition fails.
#include "game/store/requirements/IRequirement.h"
#include "game/store/requirements/RequirementType.h"

#include <vector>

class RequirementService {
  public:
    // Every condition in order, stopping at the first that fails; an empty list passes.
    static bool Check(const std::vector<RequirementTypeValueTuple>& listOfRequirementTypeValueTuples);
    static bool Check(const RequirementTypeValueTuple& requirementTypeValueTuple);
    static IRequirement* GetRequirement(RequirementType requirementType);
};
