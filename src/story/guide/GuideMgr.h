#pragma once

#include "scene/GameBase.h"
#include "story/guide/GuideDirection.h"

namespace lk {

// The tutorial as scene data: groups of steps, each a tap on a marked object or a bag item. Only whole groups are
// saved. It belongs in a chapter's template, so that every start of the chapter begins with no step complete.
class GuideMgr : public GameBase {
public:
    struct GuideDataInfo {
        using GuideDirection = lk::GuideDirection;

        static void Describe(Class<GuideDataInfo>& c);

        // What the target's GuideStep lists.
        std::string OperationName;
        std::string m_Title;
        // Played before the step is shown.
        std::string m_ChatID;
        // The waits before and after the step.
        Seconds m_DelayChatTime{0};
        Seconds m_DelayGuid{0};
        GuideDirection m_GuideDirection = GuideDirection::GuideDirectionRightDown;
        // Makes that item's bag slot the target.
        std::string m_GoodsId;
        bool m_IsComplete = false;
    };

    struct GuideData {
        static void Describe(Class<GuideData>& c);

        std::vector<GuideDataInfo> m_GuideDataInfo;
        // The group's done flag. The step of this name saves it.
        std::string m_SkipConditons;
    };

    static void Describe(Class<GuideMgr>& c);

    static inline Ref<GuideMgr> Instance;

    void StartGuide();
    void LookPhone();
    void StartTouchPhoneGuide();
    void GetItemGuide();
    void UseItemGuide();
    void StopGuide();
    void StartGuideCheck() {}
    void Btn_SkipGuide();

private:
    void Awake() override { Instance = this; }
    void OnDisable() override { StopGuide(); }

    void AutoGuideIndex(std::span<GuideData> groups);
    Routine ExecutionGuid(std::size_t stepIndex);
    static Ref<Node> FindTarget(const GuideDataInfo& step);
    void BlockInput(bool blocked);
    void SkipAll();

    std::vector<GuideData> m_NewGuideData;
    std::vector<GuideData> m_GuideData;
    std::vector<GuideData> m_GuideData2;

    std::span<GuideData> m_GuideList;
    std::size_t m_CurrIndex = 0;
    RoutineHandle m_Running;
    bool m_IsBlockingInput = false;
};

} // namespace lk
