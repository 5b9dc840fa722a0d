// The application's top-level components (forms and data modules), which
// layouts may refer to by name from other roots ("Form2.Button1") and whose
// names a freshly read root must not take. A destroyed component leaves the
// list by itself.
#pragma once

#include <string_view>

class TComponent;

void RegisterGlobalComponent(TComponent* component);
void UnregisterGlobalComponent(TComponent* component);
// The registered component of that name (ignoring letter case), or null.
TComponent* FindGlobalComponent(std::string_view name);
