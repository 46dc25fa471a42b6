#pragma once

#include "engine/base/Immortal.h"
#include "engine/base/TypeName.h"

#include <memory>
#include <stdexcept>
#include <string>

// What the phone and the vendors supply: one body for each interface, installed by the platform layer or by a test
// before the first scene loads.
namespace lk::Plugins {

// Empty when none is installed.
template <class Interface>
std::shared_ptr<Interface>& Slot()
{
    static Immortal<std::shared_ptr<Interface>> body;
    return *body;
}

// Throws when none is installed.
template <class Interface>
Interface& Get()
{
    if (!Slot<Interface>())
        throw std::runtime_error("The plug-in " + std::string(TypeName<Interface>()) + " is not installed");
    return *Slot<Interface>();
}

} // namespace lk::Plugins
