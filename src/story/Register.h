/*
 * Declares the one call that registers the story's component classes.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterStory(ClassRegistry& classes);

} // namespace lk
