#include "content/Templates.h"

namespace content {

void RegisterTemplates() {
    RegisterMoneyTemplates();
    RegisterNodeTemplates();
    RegisterPileTemplates();
    RegisterBoardTemplates();
    RegisterCustomerMeshes();
    RegisterCustomerTemplates();
}

} // namespace content
