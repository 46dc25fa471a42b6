#pragma once

#include "chapters/early/flat402/M1WaterPipeBlock.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

// Water pipes. A tap turns one piece by a step; join them all up. Each trigger carries an M1WaterPipeBlock.
class M1WaterPipeLock : public LockBase {
public:
    static void Describe(Class<M1WaterPipeLock>& c);

    bool IsInPlace(int pipe) const;
    void LockOpen() override;
    void LockReset() override;

private:
    void InitOnce() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int pipe) override;
    bool IsWon() const override;

    void LayPipes(const Key& key) const;
    Ref<M1WaterPipeBlock> Block(int pipe) const;
    int PipeCount() const { return static_cast<int>(m_Triggers.size()); }
    float AngleOf(int steps) const { return static_cast<float>(steps * m_Power); }

    // By type of piece.
    std::vector<std::shared_ptr<Sprite>> m_BoxSprite;
    int m_Power = 0;
};

} // namespace lk
