/*
 * Declares the function that adds the desktop's components to a registry.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterDesktop(ClassRegistry& classes);

} // namespace lk
