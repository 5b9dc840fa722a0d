// The program-wide list of classes that layouts may name: a property stream
// creates its child components by class name through it. Names are compared
// ignoring ASCII letter case. Registering a class twice is harmless; another
// class with a registered name is refused with EFilerError
// "A class named <name> already exists".
#pragma once

#include "platform/framework/ClassInfo.h"

#include <initializer_list>
#include <string_view>

void RegisterClass(const TClassInfo& classInfo);
void RegisterClasses(std::initializer_list<const TClassInfo*> classes);
void UnRegisterClass(const TClassInfo& classInfo);
// The registered class of that name, or null.
const TClassInfo* GetClass(std::string_view name);
// The registered class of that name; EClassNotFound "Class <name> not found" otherwise.
const TClassInfo& FindClass(std::string_view name);
