#pragma once

namespace lk {

class ClassRegistry;

void RegisterCore(ClassRegistry& classes);

} // namespace lk
