#pragma once

namespace lk {

// Makes every component class known to scene data. Calling it again does nothing.
void RegisterAllClasses();

} // namespace lk
