/*
 * Declares the call that enters the UI components in a class registry.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterCanvasClasses(ClassRegistry& classes);

} // namespace lk
