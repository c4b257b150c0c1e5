/*
 * Picks the prototype for a record's type and lets it build the step. The prototype table is made
 * on the first call and shared by later ones; callers own the step they get, not the prototype.
 */
#include "game/ui/tutorial/TutorialFactory.h"

#include "game/ui/tutorial/FirsTouch.h"
#include "game/ui/tutorial/SecondTouch.h"
#include "game/ui/tutorial/ThirdTouch.h"

#include <map>

std::unique_ptr<BaseTutorial> TutorialFactory::Create(::Tutorial& tutorial) {
    static const auto prototypes = [] {
        std::map<TutorialType, std::unique_ptr<BaseTutorial>> table;
        table.emplace(TutorialType::FirstTouch, std::make_unique<FirsTouch>());
        table.emplace(TutorialType::SecondTouch, std::make_unique<SecondTouch>());
        table.emplace(TutorialType::ThirdTouch, std::make_unique<ThirdTouch>());
        return table;
    }();
    auto it = prototypes.find(tutorial.type);
    return it == prototypes.end() ? nullptr : it->second->Create(tutorial);
}
