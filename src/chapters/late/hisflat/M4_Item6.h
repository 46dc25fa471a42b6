#pragma once

#include "chapters/late/CycleLock.h"

namespace lk {

class Image;

// The remote of Mu Yizhou's fan, opened from the bag: eight buttons in a ring, pressed four at a time. The right four,
// pressed while a fan is in front of her, turn that fan up; any other four, or the right ones pointed at nothing,
// and it starts again. Which four is the row that the mortuary's wreath was made by, kept under m_ReadOperationName.
class M4_Item6 : public CycleLock {
public:
    static constexpr int kPresses = 4;

    static void Describe(Class<M4_Item6>& c);

    void OnOpen() override;
    // Starts again: the count and the buttons.
    void InitSprite();
    // Draws the answer from the row, drawing the row too if nobody has yet.
    void RandomKey();

    // Buttons pressed since it last started again.
    int Presses() const { return m_LightCount; }

protected:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int button) override;
    bool IsWon() const override { return false; }
    void SetLightActive(bool active) override;

private:
    void Show(std::span<const int> key) override;
    void Flash(const Ref<Image>& lamp);
    bool IsBeforeAFan() const;

    Ref<Image> m_GreenLight;
    Ref<Image> m_RedLight;
    int m_LightCount = 0;
    Ref<Node> m_Controller;
    // The close-ups of the fans that it works on.
    std::vector<std::string> m_Fans{"M4MYZGroundFan", "M4MYZFan"};
    std::string m_RestartText = "T4_Item_6_0";
    std::string m_NoFanText = "T4_Item_6_1";
};

} // namespace lk
