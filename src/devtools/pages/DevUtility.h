#pragma once

#include "devtools/menu/DevelopeButtonRegister.h"

#include <list>

namespace lk::Zentor::Develope::DevUtility {

// One of every page. Pages of equal index appear in the menu in this order.
std::list<std::unique_ptr<DevelopeButtonRegister>> CreateInherit();

} // namespace lk::Zentor::Develope::DevUtility
