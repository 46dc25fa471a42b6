/*
 * Declares the function that adds the puzzle classes to a registry.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterPuzzle(ClassRegistry& classes);

} // namespace lk
