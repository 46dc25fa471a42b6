/*
 * Runs a landing whose ad gate depends on an item, and offers the scene two calls, one for a door
 * and one for a phone thread. Opened sets the gate's type on every visit, but opens the gate
 * window only once m_Gui is complete; touching the gate then starts a chat.
 */
#include "chapters/early/passage/M1Passage4_1.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/locks/BagPopBase.h"
#include "puzzle/operations/OperationItem.h"
#include "story/phone/Window_Phone.h"
#include "story/screens/Window_GameAdvertising.h"

namespace lk {
namespace {

constexpr int kAdGate = 0;
constexpr const char* kStrangersThread = "P1_001";

} // namespace

void M1Passage4_1::Describe(Class<M1Passage4_1>& c)
{
    c.Field("m_DownstairsTips", &M1Passage4_1::m_DownstairsTips);
    c.Field("m_Door", &M1Passage4_1::m_Door);
    c.Field("m_Gui", &M1Passage4_1::m_Gui);
    c.Method("OpenDoor", &M1Passage4_1::OpenDoor);
    c.Method("PhoneChat", &M1Passage4_1::PhoneChat);
}

void M1Passage4_1::Opened()
{
    MPanelBase::Opened();
    Window_GameAdvertising::SetType(kAdGate);
    if (!m_Gui->IsComplete())
        return;
    Window_GameAdvertising::OpenWindow({this, [this](Ref<Window_GameAdvertising> gate) {
                                            gate->m_TouchAction = {this, [] { StartChat("C2_001"); }};
                                        }});
}

void M1Passage4_1::OpenDoor()
{
    GameDataMgr::SaveDo("C1_001");
    // The panel name is switched off for the 100 ms before the door opens, and back on just before
    // Btn_Open.
    m_IsShowPanelName = false;
    CallAfter(100ms, {this, [this] {
                          m_IsShowPanelName = true;
                          m_Door->Btn_Open();
                      }});
}

void M1Passage4_1::PhoneChat()
{
    // The phone is opened first, since the next line uses its window without checking that there
    // is one.
    OpenPhoneShowPhoneChat(kStrangersThread);
    Window_Phone::GetWindow()->ShowPhoneChat(kStrangersThread);
}

} // namespace lk
