#pragma once

#include "puzzle/locks/LockBase.h"

#include <array>

namespace lk {

class AnimatorBase;
class CanvasGroup;
class Text;

// Five tumblers each say one thing, and only one tells the truth. Strike that one with the drumstick and it springs
// open. Strike another and it falls over, they all change places, and there is a new riddle.
//
// The toy at place i has the name and the sentence m_Key[i], so the scene must ask for a shuffled key.
class M1401BTumblerToyLock : public LockBase {
public:
    // How many riddles there are, and how many sentences to each.
    static constexpr int m_RandomCount = 5;
    // The true sentence of each riddle.
    static constexpr std::array<int, m_RandomCount> m_KeyIndex{1, 3, 0, 4, 2};
    static constexpr std::array<std::string_view, m_RandomCount> m_TitleName{"甲", "乙", "丙", "丁", "戊"};
    // How the toys are labelled in the player's language, as the sentences name them.
    static std::string NameText(int name);
    static constexpr const char* kDrumstick = "M1_Item28";

    static void Describe(Class<M1401BTumblerToyLock>& c);

    static std::string SentenceId(int riddle, int sentence);
    int TruthfulPlace() const { return GetKeyForIndex(m_KeyIndex.at(m_RandomIndex)); }

    void OnOpen() override;
    void LockOpen() override;

private:
    struct TumblerToyData {
        std::string m_Title;
        bool m_IsKey = false;
    };

    void InitOnce() override;
    Outcome Btn_TriggerClick(int place) override;
    // Won by a strike, which no board keeps: it is not there to find when the pop opens again.
    bool IsWon() const override { return m_HasSprung; }

    void RandomKey();
    void NextRandomKey();
    void DrawRiddle();
    int GetKeyForIndex(int sentence) const;
    const TumblerToyData& SentenceAt(int place) const { return m_TumblerToyDataList.at(m_Key.at(place)); }

    Await<> Played(int place, int state) const;
    Routine Spring(int place);
    Routine Topple(int place);
    void Glide(int place);

    void ShowAnswer(int place);
    void CloseAnswer();

    std::array<TumblerToyData, m_RandomCount> m_TumblerToyDataList;
    int m_RandomIndex = -1;
    bool m_HasSprung = false;

    // By place.
    std::vector<Ref<AnimatorBase>> m_ChildAnim;
    std::vector<Ref<Image>> m_TumblerToyImage;
    std::vector<Ref<Text>> m_ShowAnswerText;
    std::vector<Ref<Text>> m_TitleText;
    // By name; the sentences use the same.
    std::vector<Color> m_NameColors;
    // The speech bubble.
    Ref<CanvasGroup> m_AnswerImage;
    Ref<Text> m_AnswerText;
    // Marks the truthful toy.
    Ref<Node> m_Item;
};

} // namespace lk
