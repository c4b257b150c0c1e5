/*
 * Decides conditions by finding the requirement object for each condition's type and letting it
 * compare the live value with the bounds. Both Check overloads rely on GetRequirement, which tries
 * the cache first and then scans the installer's list.
 */
#include "game/store/requirements/RequirementService.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/store/requirements/RequirementTypeRequirementTuple.h"

#include <map>
#include <memory>

namespace {
// Shares ownership of the requirements, so the raw pointers GetRequirement returns stay valid
// while the cache keeps them.
struct RequirementCache {
    std::map<RequirementType, std::shared_ptr<IRequirement>> Requirements;
};
} // namespace

IRequirement* RequirementService::GetRequirement(RequirementType requirementType) {
    auto& cache = engine::AppState<RequirementCache>().Requirements;
    if (auto it = cache.find(requirementType); it != cache.end()) {
        return it->second.get();
    }
    if (GameInstaller* installer = GameInstaller::Instance()) {
        for (const auto& entry : installer->Requirements) {
            if (entry && entry->requirementType == requirementType) {
                if (entry->requirement) {
                    cache.emplace(requirementType, entry->requirement);
                    return entry->requirement.get();
                }
                // The first entry of a type decides: if its requirement is unset, later entries of
                // that type are not tried. The failure is not cached, so the next call scans
                // again.
                break;
            }
        }
    }
    engine::Log::Info("Requirement not found for " + EnumValue(requirementType).Name());
    return nullptr;
}

bool RequirementService::Check(
    const std::vector<RequirementTypeValueTuple>& listOfRequirementTypeValueTuples) {
    for (const RequirementTypeValueTuple& condition : listOfRequirementTypeValueTuples) {
        if (!Check(condition)) {
            return false;
        }
    }
    return true;
}

bool RequirementService::Check(const RequirementTypeValueTuple& requirementTypeValueTuple) {
    IRequirement* requirement = GetRequirement(requirementTypeValueTuple.RequirementType);
    // The null test comes first, so an unconfigured type fails the condition. Integer bounds
    // convert to float exactly up to 16,777,216; larger ones may be rounded.
    return requirement && requirement->Check(static_cast<float>(requirementTypeValueTuple.MinValue),
                                             static_cast<float>(requirementTypeValueTuple.MaxValue));
}
