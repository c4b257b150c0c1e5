#include "content/Templates.h"

namespace content {

void RegisterTemplates() {
    RegisterMoneyTemplates();
    RegisterNodeTemplates();
    RegisterCustomerMeshes();
}

} // namespace content
