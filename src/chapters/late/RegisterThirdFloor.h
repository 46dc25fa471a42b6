#pragma once

namespace lk {

class ClassRegistry;

// The classes of chapter 3's rooms and puzzles.
void RegisterThirdFloor(ClassRegistry& classes);

} // namespace lk
