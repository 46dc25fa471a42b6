#pragma once

namespace lk {

class ClassRegistry;

void RegisterUi(ClassRegistry& classes);

} // namespace lk
