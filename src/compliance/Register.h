#pragma once

namespace lk {

class ClassRegistry;

void RegisterCompliance(ClassRegistry& classes);

} // namespace lk
