#pragma once

namespace lk {

class ClassRegistry;

// The classes of the street, the back of the sweet shop and the courtyard.
void RegisterSweetShop(ClassRegistry& classes);

} // namespace lk
