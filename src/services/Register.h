/*
 * Declares the registration of the services; a reference needs just the forward declaration.
 */
#pragma once

namespace lk {

class ClassRegistry;

void RegisterServices(ClassRegistry& classes);

} // namespace lk
