#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

class Image;
struct Sprite;

// The altar. Any of the candles goes into any free holder, and once the first two are filled they can be lit.
class M1404DBJossPop : public BagPopBase {
public:
    static void Describe(Class<M1404DBJossPop>& c);

    void Init(std::span<const std::string> itemNames = {}) override;

private:
    void Btn_TouchCandle(int holder);
    void Place(int candle, int holder);
    void ShowCandle(int candle, int holder) const;
    void Refuse(int holder) const;
    void UpdateLighter() const;

    // For each candle: its bag item, the operation that placing it completes, and its picture.
    std::vector<std::string> m_ItemName;
    std::vector<Ref<OperationBase>> m_CandleItem;
    std::vector<std::shared_ptr<Sprite>> m_CandleSprite;
    // For each holder: its candle, and the copy of that in the room.
    std::vector<Ref<Image>> m_Candle;
    std::vector<Ref<Image>> m_MainCandle;
    Ref<Node> m_LighterObject;
};

} // namespace lk
