#pragma once

#include <string>
#include <typeinfo>

// A type's name with its namespaces and enclosing classes, joined by dots: "VeltoEngine.JobCounter".
std::string FullTypeName(const std::type_info& type);

// The name alone: "JobCounter".
std::string ShortTypeName(const std::type_info& type);
