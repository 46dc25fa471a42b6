#pragma once

#include "puzzle/locks/KeyLock.h"

namespace lk {

class Image;
struct Sprite;

// The last slide of the wake, cut into pieces and put back wrong. Each knob between two pieces turns them half a
// turn about itself, which changes their places. The stars on the slide's edge mark where the bright pieces belong.
// A few knobs are broken off, different ones in each game.
class M2ProjectorLock : public KeyLock {
public:
    static void Describe(Class<M2ProjectorLock>& c);

    void LockOpen() override;
    void LockReset() override;

    // The knobs that are broken off, drawn once and kept.
    void RandommHideKey();
    void UpdateHideKey();
    void InitChunk();
    void UpdateStar();
    void UpdateChunk();

    const std::vector<std::vector<int>>& Groups() const { return m_IndexArray; }
    const std::vector<int>& HiddenKnobs() const { return m_HideKey; }

protected:
    void RandomInit() override;
    void CloseInit() override;
    void OpenInit() override;
    Outcome Btn_TriggerClick(int knob) override;

private:
    void Show(std::span<const int> key) override;
    Routine Turn(int knob);

    std::vector<Ref<Image>> m_Chunk;
    std::vector<std::vector<int>> m_IndexArray;
    std::vector<Vec2> m_InitChunkPosion;
    std::vector<int> m_HideKey;
    std::vector<std::shared_ptr<Sprite>> m_ChunkSprite;
    std::vector<Ref<Image>> mStarImage;
    std::vector<std::shared_ptr<Sprite>> m_StarSprite;
    // The knobs that may be broken off, and how many of them are.
    std::vector<int> m_Removable{2, 3, 7, 10};
    // The slide once it is whole.
    Ref<Node> m_Mended;
    bool m_IsAnim = false;
};

} // namespace lk
