#pragma once
// Classes that descriptions may name, registered by the units that define
// them during unit initialisation.
#include <span>
#include <string_view>

struct TClassInfo;

void RegisterClass(const TClassInfo& cls);
void RegisterClasses(std::span<const TClassInfo* const> classes);
void UnRegisterClass(const TClassInfo& cls);
const TClassInfo* GetClass(std::string_view name);
