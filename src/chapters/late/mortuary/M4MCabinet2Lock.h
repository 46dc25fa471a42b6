#pragma once

#include "chapters/late/CycleLock.h"

namespace lk {

// A steel cabinet with a panel of push buttons. A tap pushes a button in, and the next lets it out again; it opens
// when just the right buttons are in. A button that is in sits lower and darker.
class M4MCabinet2Lock : public CycleLock {
public:
    static void Describe(Class<M4MCabinet2Lock>& c);

private:
    void Show(std::span<const int> key) override;
    void ShowTurn(int slot) override;
};

} // namespace lk
