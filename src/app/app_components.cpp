#include "app/app_components.h"

#include "app/injections/component_scope.h"
#include "app/injections/get_it.h"

void registerAppComponents([[maybe_unused]] ComponentScope &scope, [[maybe_unused]] GetIt &locator)
{
}
