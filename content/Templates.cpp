/*
 * Runs the registration of every template group in one call, so that a scene can have them ready
 * before pools copy them.
 */
#include "content/Templates.h"

#include "content/store/StoreTemplates.h"
#include "content/ui/UITemplates.h"

namespace content {

void RegisterTemplates() {
    RegisterMoneyTemplates();
    RegisterNodeTemplates();
    RegisterPileTemplates();
    RegisterBoardTemplates();
    RegisterCustomerMeshes();
    RegisterCustomerTemplates();
    // The UI pools copy these.
    ui::RegisterFloatingTextTemplates();
    store::RegisterStoreTemplates();
}

} // namespace content
