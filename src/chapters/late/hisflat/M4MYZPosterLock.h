#pragma once

#include "puzzle/locks/LockBase.h"

#include <array>

namespace lk {

class Image;
class Rigidbody2D;
struct Sprite;

// The target of the poster: a ball that bounces about behind the glass.
class BallController : public Component {
public:
    static void Describe(Class<BallController>& c);

    // A kick in a new diagonal.
    void Btn_Touch();
    void Stop();
    Ref<Node> GetBallTans() const { return Ref<Node>(&GetNode()); }

    float speed = 1;
    Vec2 spawnDir{1, 1};

private:
    void Start() override;

    Ref<Rigidbody2D> rig2D;
};

// Qiao Lin's poster of nine photographs of the court, behind nine frosted panes, in Mu Yizhou's flat. His slingshot
// fires a stone at the ball that bounces behind the glass, and the pane under the ball breaks. Seven different panes
// before the stones run out, and the photographs show; their order is kept for the sewing box in 404.
class M4MYZPosterLock : public LockBase {
public:
    static constexpr int kPanes = 9;
    static constexpr int kToBreak = 7;

    static void Describe(Class<M4MYZPosterLock>& c);

    void LockOpen() override;
    void LockReset() override;

    // The pictures of the places, in the order that the sewing box's tiles show them.
    static constexpr std::array<int, 7> kShownPlaces{1, 3, 4, 5, 8, 7, 6};

    // Draws the order of the photographs unless it is kept, and keeps it: under the lock's operation name followed
    // by "m_PictureKey" and "m_PKey". The office calls it too, so that the sewing box in 404, which may be seen first,
    // shows the order that the poster will.
    static std::vector<int> KeepPictureKey(const std::string& operationName);

    // The pane whose rectangle holds the point, if any.
    std::optional<int> PaneAt(Vec2 point) const;
    Ref<Node> Ball() const;
    bool IsStoneFlying() const { return m_IsAnim; }
    int StonesLeft() const { return static_cast<int>(m_Stones.size()) - m_StonesCount; }

protected:
    void InitOnce() override;
    void RandomInit() override;
    void OpenInit() override;
    Outcome Btn_TriggerClick(int index) override;
    bool IsWon() const override { return m_bulletCount >= kToBreak; }

private:
    Routine Shot();
    void NewSeries();
    void ShowPanes();
    void ShowPictures();

    Ref<BallController> m_BallController;
    std::vector<Ref<Image>> m_Glass;
    std::vector<Ref<Image>> m_GoodGlass;
    Ref<Image> m_StoneImage;
    Vec2 m_InitStonePostion{0};
    std::vector<Ref<Image>> m_Stones;
    int m_bulletCount = 0;
    int m_StonesCount = 0;
    std::vector<Ref<Image>> m_PictureImage;
    std::vector<std::shared_ptr<Sprite>> m_PictureSprite;
    std::vector<int> m_PictureKey;
    Ref<Image> m_GameImage;
    std::vector<int> m_PKey;
    bool m_IsAnim = false;
};

} // namespace lk
