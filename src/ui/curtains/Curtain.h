#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

class CanvasGroup;

// A sheet that fades in and out, and blocks touches from the start of the one to the end of the other.
// When fades overlap the latest decides how it looks, and each still runs its action at its own time.
class Curtain : public Component {
public:
    static void Describe(Class<Curtain>& c);

protected:
    void Cover(Action action, Seconds time);
    void Uncover(Action action, Seconds time);

    Ref<CanvasGroup> renderGo;
    bool m_IsPlay = false;

private:
    void FadeTo(float alpha, Seconds time, Action action);

    int m_LatestFade = 0;
};

} // namespace lk
