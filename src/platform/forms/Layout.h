// Forms built from stored layouts in the text form of property streams.
//
// ReadFormLayout applies a layout to an existing root (a form): the root's
// own properties, then its child components in file order, created by class
// name (the classes must be registered, see ClassRegistry.h), owned by the
// root and parented to the control they are nested in; references between
// components are linked when the whole layout has been read (so they may
// point to components further down), event names are bound to the root's
// published methods, and then every component's Loaded runs. Errors carry
// the messages of the property-stream reader; ReadFormLayoutFile puts the
// file's name in front of them.
#pragma once

#include "platform/framework/Component.h"

#include <filesystem>
#include <string_view>

void ReadFormLayout(TComponent& root, std::string_view layoutText);
void ReadFormLayoutFile(TComponent& root, const std::filesystem::path& path);
// Registers the framework's own classes (forms, timers, graphics) for layouts.
void RegisterFormClasses();
