/*
 * Draws one abacus rod for a given bead count, in the close-up and in the room. MoveBead animates
 * the step to a new count: a positive count drops the newest bead onto the stack, and zero throws
 * the beads up and fades them out. Show puts a count in place without animation. The room's beads
 * have no tweens and change their alpha at once.
 */
#include "chapters/early/passage4a/M2P4AZhusuanLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kAppearTime = 100ms;
constexpr Seconds kDropTime = 300ms;
constexpr Seconds kFadeDelay = 200ms;
constexpr float kThrowHeight = 100;

void SetAlpha(Image& image, float alpha)
{
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace

void M2P4AZhusuanItem::Describe(Class<M2P4AZhusuanItem>& c)
{
    c.Field("m_MainMoveTrans", &M2P4AZhusuanItem::m_MainMoveTrans);
    c.Field("m_InitPostTrans", &M2P4AZhusuanItem::m_InitPostTrans);
}

// Bead 0 lies at the second point itself and each further bead one m_Height above the last, so
// bead 2 lies two heights up.
Vec2 M2P4AZhusuanItem::StackPlace(int bead) const
{
    return m_InitPostTrans.at(1)->AnchoredPosition() + Vec2(0, static_cast<float>(bead) * m_Height);
}

void M2P4AZhusuanItem::ShowInRoom(int bead, bool shown)
{
    if (bead < std::ssize(m_MainMoveTrans))
        SetAlpha(*m_MainMoveTrans[bead], shown ? 1.f : 0.f);
}

void M2P4AZhusuanItem::StopBead(int bead)
{
    const Ref<Node> node = m_MoveTrans.at(bead);
    tween::Complete(node);
    tween::Complete(node->GetComponent<Image>());
}

void M2P4AZhusuanItem::MoveBead(int count)
{
    // Running tweens are finished first, since the throw below measures from where each bead
    // stands; a bead caught in mid-drop would otherwise be thrown from there.
    for (int bead = 0; bead < BeadCount(); ++bead)
        StopBead(bead);
    if (count > 0) {
        const Ref<Node> bead = m_MoveTrans.at(count - 1);
        const Ref<Image> image = bead->GetComponent<Image>();
        bead->SetAnchoredPosition(m_InitPostTrans.at(0)->AnchoredPosition());
        SetAlpha(*image, 0);
        tween::Fade(image, 1, kAppearTime);
        tween::MoveAnchored(bead, StackPlace(count - 1), kDropTime);
        ShowInRoom(count - 1, true);
        return;
    }
    for (int bead = 0; bead < BeadCount(); ++bead) {
        const Ref<Node> node = m_MoveTrans[bead];
        tween::MoveAnchored(node, node->AnchoredPosition() + Vec2(0, kThrowHeight), kDropTime);
        // The fade waits 200 ms and takes 100 ms, so it ends together with the 300 ms throw.
        Sequence(node->GetComponent<Image>())
            .AppendInterval(kFadeDelay)
            .Append(tween::Fade(node->GetComponent<Image>(), 0, kAppearTime));
        ShowInRoom(bead, false);
    }
}

void M2P4AZhusuanItem::Show(int count)
{
    for (int bead = 0; bead < BeadCount(); ++bead) {
        const Ref<Node> node = m_MoveTrans[bead];
        // Tweens are dropped, not finished, as place and alpha are both set outright below.
        tween::Kill(node);
        tween::Kill(node->GetComponent<Image>());
        node->SetAnchoredPosition(StackPlace(bead));
        SetAlpha(*node->GetComponent<Image>(), bead < count ? 1.f : 0.f);
        ShowInRoom(bead, bead < count);
    }
}

} // namespace lk
