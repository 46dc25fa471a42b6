/*
 * Declares the call that registers the shell's component classes.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterShell(ClassRegistry& classes);

} // namespace lk
