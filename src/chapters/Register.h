/*
 * Declares the entry point through which the chapters' classes get registered.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterChapters(ClassRegistry& classes);

} // namespace lk
