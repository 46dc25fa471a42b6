/*
 * Declares the call that registers the engine's classes and frame steps.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterEngine(ClassRegistry& classes);

} // namespace lk
