/*
 * Declares the call that enters the developer tools' classes in a registry.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterDevTools(ClassRegistry& classes);

} // namespace lk
