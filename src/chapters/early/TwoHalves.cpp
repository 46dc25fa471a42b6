/*
 * Shows one of two halves, at once with Show or by a slide with Turn. Both write through
 * references into the close-up's own fields, where isTurning keeps a second turn out until the
 * slide has ended.
 */
#include "chapters/early/TwoHalves.h"

#include "engine/tween/NodeTweens.h"
#include "puzzle/lens/MindVision.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopBase.h"

namespace lk {
namespace {

constexpr Seconds kTurnTime = 300ms;

} // namespace

void TwoHalves::Show() const
{
    for (const Ref<Node>& half : halves)
        half->SetActive(false);
    const int shown = isRight ? 1 : 0;
    if (shown < std::ssize(halves))
        halves[shown]->SetActive(true);
    // With an offset of 100 the right half puts the backdrop at -100 and the left at 100; its
    // height stays.
    if (backdrop)
        backdrop->SetAnchoredPosition({isRight ? -offset : offset, backdrop->AnchoredPosition().y});
}

bool TwoHalves::Turn(bool toRight, PopBase& pop, Action turned) const
{
    if (isTurning || toRight == isRight || halves.size() < 2 || !backdrop)
        return false;
    isTurning = true;
    GameRoot::Instance->m_MindVision->HideMindVision();
    halves[isRight ? 1 : 0]->SetActive(false);
    isRight = toRight;
    tween::Kill(backdrop);
    // The close-up owns the slide's end, and the fields that it works on.
    tween::MoveAnchoredX(backdrop, toRight ? -offset : offset, kTurnTime)
        .OnComplete({&pop, [self = *this, &pop, turned = std::move(turned)] {
                         self.isTurning = false;
                         self.halves[self.isRight ? 1 : 0]->SetActive(true);
                         GameRoot::Instance->m_MindVision->ShowPopMindVision(&pop);
                         turned();
                     }});
    return true;
}

} // namespace lk
