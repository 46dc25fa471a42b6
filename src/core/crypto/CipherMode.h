#pragma once

namespace lk {

enum class CipherMode { CBC, ECB };

} // namespace lk
