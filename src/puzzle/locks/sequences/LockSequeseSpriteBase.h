#pragma once

#include "puzzle/locks/sequences/LockSequenceBase.h"

namespace lk {

struct Sprite;

// Buttons to press in the right order, which stay down once pressed. After a wrong attempt they blink and spring back.
// Seen again later, every button of a solved lock looks like the second.
class LockSequeseSpriteBase : public LockSequenceBase {
public:
    static void Describe(Class<LockSequeseSpriteBase>& c);

protected:
    void OpenInit() override;
    void SetLightActive(bool active) override;

    void InitSprite() override;
    void ShowPress(int button) override;

private:
    void Show(int button, const std::shared_ptr<Sprite>& look);

    // The look of each button, up and down.
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::vector<std::shared_ptr<Sprite>> m_ChooseSprites;
    // The buttons, and how the room shows them.
    std::vector<Ref<Image>> m_SpriteImage;
    std::vector<Ref<Image>> m_MainSpriteImage;
};

} // namespace lk
