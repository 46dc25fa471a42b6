/*
 * Declares RegisterData(), needing only the name of ClassRegistry, not its definition.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterData(ClassRegistry& classes);

} // namespace lk
