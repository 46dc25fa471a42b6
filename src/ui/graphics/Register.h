/*
 * Declares the call that enters the graphic classes in a registry.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterGraphics(ClassRegistry& classes);

} // namespace lk
