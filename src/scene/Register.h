/*
 * Declares the call that enters the scene classes into a registry.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterScene(ClassRegistry& classes);

} // namespace lk
