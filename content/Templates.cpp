#include "content/Templates.h"

namespace content {

void RegisterTemplates() {
    RegisterMoneyTemplates();
    RegisterNodeTemplates();
    RegisterPileTemplates();
    RegisterCustomerMeshes();
    RegisterCustomerTemplates();
}

} // namespace content
