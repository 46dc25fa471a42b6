/*
 * Lets the player pick a number of stars and reports it to whoever opened the popup. OpenRate
 * stores the callback, Btn_Star records the choice and reveals the confirm button, and Btn_Rate
 * closes and reports.
 */
#include "shell/store/Pop_Rate.h"

#include "compliance/Authentication_Flow.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace lk::Zentor {

void Pop_Rate::Describe(Class<Pop_Rate>& c)
{
    c.Field("m_Title", &Pop_Rate::m_Title);
    c.Field("m_Info", &Pop_Rate::m_Info);
    c.Field("m_CancelText", &Pop_Rate::m_CancelText);
    c.Field("m_RateText", &Pop_Rate::m_RateText);
    c.Field("m_RateBtn", &Pop_Rate::m_RateBtn);
    c.Field("m_StarImgs", &Pop_Rate::m_StarImgs);
    c.Field("m_color1", &Pop_Rate::m_color1);
    c.Field("m_color2", &Pop_Rate::m_color2);
    c.Method("Btn_Star", &Pop_Rate::Btn_Star);
    c.Method("Btn_Rate", &Pop_Rate::Btn_Rate);
    c.Method("Btn_Close", &Pop_Rate::Btn_Close);
}

void Pop_Rate::OpenRate(Callback<int> callback)
{
    Authentication_Flow::Open<Pop_Rate>("Prefab/Pop_Rate")->callBack = std::move(callback);
}

void Pop_Rate::Btn_Star(int index)
{
    // The index counts from 0: a tap on index 2 gives 3 stars and lights images 0 to 2.
    rateVal = index + 1;
    ShowStars();
    m_RateBtn->SetActive(true);
}

void Pop_Rate::Btn_Rate()
{
    Btn_Close();
    // The callback is moved out of the member before it runs, so the popup does not hold on to it.
    std::exchange(callBack, {})(rateVal);
}

void Pop_Rate::Btn_Close()
{
    Authentication_Flow::RmoveChild(this);
}

void Pop_Rate::ShowStars() const
{
    for (int i = 0; i < std::ssize(m_StarImgs); ++i)
        m_StarImgs[i]->SetColor(i < rateVal ? m_color2 : m_color1);
}

} // namespace lk::Zentor
