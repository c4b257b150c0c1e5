#include "content/Templates.h"

namespace content {

void RegisterTemplates() {
    RegisterMoneyTemplates();
    RegisterNodeTemplates();
    RegisterCustomerMeshes();
    RegisterCustomerTemplates();
}

} // namespace content
