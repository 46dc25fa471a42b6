/*
 * Runs the tutorial one list of groups at a time. Each starting method hands a list, perhaps an
 * empty one, to AutoGuideIndex, which stops the running routine, works out where to go on and
 * starts ExecutionGuid there. That routine shows a step on the Guide overlay, sleeps until the
 * overlay calls back, then marks the step and perhaps saves the group's flag. StopGuide can cut it
 * off at any wait, so it also clears up the overlay and the input block.
 */
#include "story/guide/GuideMgr.h"

#include "core/Log.h"
#include "data/records/GameDataMgr.h"
#include "scene/GameRoot.h"
#include "shell/SoundManager.h"
#include "story/bag/Bag.h"
#include "story/guide/Guide.h"
#include "story/guide/GuideStep.h"
#include "story/hud/Window_CW.h"

namespace lk {

namespace {

// SkipAll saves this flag and StartGuide reads it. It is kept with the player's records, so under
// another name a skipped tutorial would start again.
constexpr std::string_view kSkipped = "SkipGuide";

} // namespace

// m_IsComplete is not listed, being a state of the run and not scene data.
void GuideMgr::GuideDataInfo::Describe(Class<GuideDataInfo>& c)
{
    c.Field("OperationName", &GuideDataInfo::OperationName);
    c.Field("m_Title", &GuideDataInfo::m_Title, IdKind::Text);
    c.Field("m_ChatID", &GuideDataInfo::m_ChatID, IdKind::Paragraph);
    c.Field("m_DelayChatTime", &GuideDataInfo::m_DelayChatTime);
    c.Field("m_DelayGuid", &GuideDataInfo::m_DelayGuid);
    c.Field("m_GuideDirection", &GuideDataInfo::m_GuideDirection);
    c.Field("m_GoodsId", &GuideDataInfo::m_GoodsId, IdKind::Item);
}

void GuideMgr::GuideData::Describe(Class<GuideData>& c)
{
    c.Field("m_GuideDataInfo", &GuideData::m_GuideDataInfo);
    c.Field("m_SkipConditons", &GuideData::m_SkipConditons);
}

void GuideMgr::Describe(Class<GuideMgr>& c)
{
    c.Field("m_NewGuideData", &GuideMgr::m_NewGuideData);
    c.Field("m_GuideData", &GuideMgr::m_GuideData);
    c.Field("m_GuideData2", &GuideMgr::m_GuideData2);
    c.Method("StartGuide", &GuideMgr::StartGuide);
    c.Method("LookPhone", &GuideMgr::LookPhone);
    c.Method("StartTouchPhoneGuide", &GuideMgr::StartTouchPhoneGuide);
    c.Method("GetItemGuide", &GuideMgr::GetItemGuide);
    c.Method("UseItemGuide", &GuideMgr::UseItemGuide);
    c.Method("StopGuide", &GuideMgr::StopGuide);
    c.Method("StartGuideCheck", &GuideMgr::StartGuideCheck);
    c.Method("Btn_SkipGuide", &GuideMgr::Btn_SkipGuide);
}

void GuideMgr::StartGuide()
{
    if (!GameDataMgr::IsDo(kSkipped))
        AutoGuideIndex(m_GuideData);
}

void GuideMgr::LookPhone()
{
    AutoGuideIndex(m_NewGuideData);
}

// Shares its list with GetItemGuide, so either goes on where the other left off.
void GuideMgr::StartTouchPhoneGuide()
{
    if (!GameDataMgr::IsDo("GetM1_Item57") && !GameRoot::Instance->m_IsMindVision)
        AutoGuideIndex(m_GuideData2);
}

void GuideMgr::GetItemGuide()
{
    // An empty list starts nothing, but it still ends a tutorial that is running and replaces
    // m_GuideList.
    AutoGuideIndex(GameDataMgr::IsDo("GetM0_Item1") ? std::span<GuideData>() : m_GuideData2);
}

void GuideMgr::UseItemGuide()
{
    AutoGuideIndex({});
}

void GuideMgr::StopGuide()
{
    m_Running.Stop();
    // The overlay goes first when the game shuts down.
    if (!Guide::Instance)
        return;
    // End does not call the step's callback, so a step cut off here stays incomplete and is the
    // next one when its list is started again.
    Guide::Instance->End();
    // The routine may have been stopped in its first wait, before it could lift the block itself.
    BlockInput(false);
}

// Groups are done in order, and so are steps: the number of those done is the index of the next.
void GuideMgr::AutoGuideIndex(std::span<GuideData> groups)
{
    if (m_Running.IsRunning())
        StopGuide();
    m_GuideList = groups;
    // With three groups and only the first one's flag saved this gives 1, the second group. An
    // empty list gives 0, which the next check turns away.
    m_CurrIndex = std::ranges::count_if(groups, GameDataMgr::IsDo, &GuideData::m_SkipConditons);
    if (m_CurrIndex >= groups.size())
        return;
    const auto& steps = groups[m_CurrIndex].m_GuideDataInfo;
    const std::size_t next = std::ranges::count(steps, true, &GuideDataInfo::m_IsComplete);
    if (next < steps.size())
        m_Running = StartRoutine(ExecutionGuid(next));
}

Routine GuideMgr::ExecutionGuid(std::size_t stepIndex)
{
    // Only the first group begins in the middle; those after it begin at step 0. The loop holds
    // references into the list, so its vectors must not change while the routine runs.
    for (; m_CurrIndex < m_GuideList.size(); ++m_CurrIndex, stepIndex = 0) {
        GuideData& group = m_GuideList[m_CurrIndex];
        for (GuideDataInfo& step : std::span(group.m_GuideDataInfo).subspan(stepIndex)) {
            BlockInput(true);
            co_await step.m_DelayChatTime;
            // Looked up after the wait, so an object that appears during it is found, and while
            // input is still blocked.
            const Ref<Node> target = FindTarget(step);
            BlockInput(false);

            // Input is free again by now, since the dialogue needs the player's touches.
            if (!step.m_ChatID.empty())
                co_await ChatNoSave(step.m_ChatID);
            // A target that is not on show could never be tapped, and the overlay would block all else.
            if (!target || !target->IsActiveInHierarchy())
                co_return;
            // Goes on when the overlay calls `tapped`: after a tap on the target, or at once if
            // the step's name is a done flag already.
            co_await Await([&](Action tapped) {
                Guide::Instance->InitClick(step.OperationName, step.m_Title, target, tapped, step.m_GuideDirection);
            });

            step.m_IsComplete = true;
            // Saved before the closing wait, so that stopping there does not lose the group. Steps
            // after the named one still follow in this run.
            if (step.OperationName == group.m_SkipConditons)
                GameDataMgr::SaveDo(group.m_SkipConditons);
            co_await step.m_DelayGuid;
        }
    }
}

Ref<Node> GuideMgr::FindTarget(const GuideDataInfo& step)
{
    if (step.m_GoodsId.empty())
        return GuideStep::FindTarget(step.OperationName);

    // Finding a slot also drops the bag's selection. Without a slot the result is null, which ends
    // the routine.
    const Ref<Node> slot = Bag::Instance->GetItemTrans(step.m_GoodsId);
    if (slot)
        Bag::Instance->CancelSelectedItem();
    else
        Log::e("==ExecutionGuid guideTrans = null");
    return slot;
}

// Never lifts a block that someone else has put up.
void GuideMgr::BlockInput(bool blocked)
{
    // Repeating the present state does nothing, so StopGuide can call this whether or not a block
    // is up.
    if (std::exchange(m_IsBlockingInput, blocked) != blocked)
        SetCanUITouch(!blocked);
}

void GuideMgr::Btn_SkipGuide()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    Window_CW::OpenWindow({this, [this](Ref<Window_CW> dialog) { dialog->ShowSkipGuide({this, &GuideMgr::SkipAll}); }});
}

void GuideMgr::SkipAll()
{
    // Marks only the groups of the list started last; the other lists keep their own flags.
    // StopGuide leaves m_GuideList as it is.
    for (const GuideData& group : m_GuideList)
        GameDataMgr::SaveDo(group.m_SkipConditons);
    StopGuide();
    GameDataMgr::SaveDo(kSkipped);
}

} // namespace lk
