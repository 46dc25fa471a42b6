#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

// A number of up to four digits, each a picture.
class MyBMFontNumber : public Component {
public:
    static void Describe(Class<MyBMFontNumber>& c)
    {
        c.Field("m_NumberSprite", &MyBMFontNumber::m_NumberSprite);
        c.Field("m_NumberImage", &MyBMFontNumber::m_NumberImage);
        c.Method("SetNumber", &MyBMFontNumber::SetNumber);
    }

    // One outside 0 to 9999 shows as the nearer of those.
    void SetNumber(int number)
    {
        number = std::clamp(number, 0, 9999);
        for (const Ref<Image>& digit : m_NumberImage) {
            if (digit)
                digit->SetSprite(m_NumberSprite.at(number % 10));
            number /= 10;
        }
    }

private:
    std::vector<std::shared_ptr<Sprite>> m_NumberSprite;
    // Units first.
    std::vector<Ref<Image>> m_NumberImage;
};

} // namespace lk
