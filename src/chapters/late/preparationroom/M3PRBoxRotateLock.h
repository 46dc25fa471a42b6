#pragma once

#include "core/extensions/CustomArrays.h"
#include "puzzle/locks/KeyLock.h"
#include "puzzle/locks/stepping/RingBoard.h"

namespace lk {

struct Sprite;

// A box in the preparation room whose lid holds discs on three rings that share some places. A tap turns a ring by
// one place, taking its discs round with it; bring every place the disc of its painted rim. The first ring turns
// clockwise, the others the other way. The key is the face at each place.
class M3PRBoxRotateLock : public KeyLock {
public:
    static void Describe(Class<M3PRBoxRotateLock>& c);

    RingBoard Board() const;
    // The disc that stands at each place, by its number.
    const std::vector<int>& DiscsAtPlaces() const { return m_DiscAt; }

private:
    void InitOnce() override;
    void LockOpen() override;
    Outcome Btn_TriggerClick(int ring) override;
    void Show(std::span<const int> faces) override;

    // The places of each ring, in the order in which a turn hands a disc on: each place takes the next one's disc.
    std::vector<CustomArrays> m_KeyIndexArray;
    std::vector<Ref<Node>> m_RotateTrans;
    std::vector<Ref<Image>> m_CardImage;
    std::vector<std::shared_ptr<Sprite>> m_CardSprite;
    int m_Power = 90;

    // Where each disc and ring rests, and what holds the discs at rest.
    std::vector<Vec3> m_CardROtate;
    std::vector<Vec2> m_CardInitPoist;
    std::vector<Vec3> m_RingRest;
    Ref<Node> m_CardParent;
    // A disc is moved by where it stands, not by the face that it shows: after a restore the two differ.
    std::vector<int> m_DiscAt;
};

} // namespace lk
