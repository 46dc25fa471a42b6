#pragma once

#include "chapters/late/TalismanWords.h"
#include "engine/render/Sprite.h"
#include "puzzle/rooms/MPanelBase.h"
#include "scene/TouchBlock.h"

#include <optional>

namespace lk {

class AnimBase;
class AnimatorBase;
class AnimMat;
class Image;
class M4TVOver;
class Text;

// Granny He's altar, the last room of the story. Su Li writes the talisman, one word a level, while the grown-ups'
// hands hold her wrist between the words. In each level two words fly among others: tapping one of the two again and
// again fills its bar and writes it, and any other word empties both bars. Her mother's five words call Xiaoman home;
// a single word of the seal shuts the block on her. Nothing is saved until the ending begins, and from then on the
// room opens onto the end window.
class M4Altar2 : public MPanelBase {
public:
    static void Describe(Class<M4Altar2>& c);

    void Init() override;
    void Opened() override;
    void Close() override;

    // The two paid skips: 0 writes the first word of the level, 1 the second.
    void SkipGame(int type);
    // A flying word was tapped.
    void Btn_TouchTriggerClick(Ref<Node> word, int index);

    // The paper choice view: Granny He's seal and her mother's note side by side, with the word that the level writes.
    // Either paper can be laid on the desk to be read, and put back.
    void Test();
    void Chat();
    void Btn_Answer(int index);
    void Btn_Back(int index);
    void Btn_Paper(int) {}

    const TalismanWords& Words() const { return m_Words; }
    int m_Level() const { return m_Words.level; }
    bool IsBeginGame() const { return m_IsBeginGame; }
    bool IsGood() const { return m_IsGood; }
    // The words in the air, with their indices.
    std::vector<std::pair<Ref<Node>, int>> FlyingWords() const;

protected:
    void Update() override;

private:
    Routine Finale();
    Routine Grip();
    void Release();
    void LaunchWord();
    int NextIndex();
    void CountHit(int candidate);
    void EmptyBars();
    void ShowBars(Seconds time);
    void ShowCandidates();
    void ShowGameUI(bool shown);
    void EndLevel();
    void DropFlyingWords();
    Routine WriteWord();
    Routine BurnTalisman();
    Routine Ending();
    void DestroyEndingObjects();
    // The paper choice as it stands in that level: its titles, the two papers and the row of the talisman.
    void ShowPapers(int level);
    // Puts the desk, the hands and the pictures as they were before the first word.
    void ResetLook();

    // Word game
    Ref<Node> m_FlyWordImage;
    std::vector<std::string> m_FlyWordSprite;
    Ref<Node> m_FlyTrans;
    std::vector<Ref<Text>> m_LeftRightWord;
    std::vector<Ref<Image>> m_ProgressBar;
    std::vector<int> m_TouchWordCount;
    std::vector<int> m_ErrorCount;
    std::vector<float> m_WordTime;
    std::vector<float> m_WordMoveMinTime;
    std::vector<float> m_WordMoveMaxTime;
    std::vector<std::string> m_ChatId;

    // Writing and the scene
    Ref<Node> m_Desk;
    Ref<AnimatorBase> m_WriteAnim;
    Ref<Node> m_PenTrans;
    std::vector<Ref<Text>> m_WriteWordImage;
    std::vector<std::string> m_WriteWordSprite;
    std::vector<Ref<Node>> m_LetGoImage;
    std::vector<Ref<Node>> m_GrabImage;
    std::vector<float> m_MoveHeadTimes;
    Ref<AnimBase> m_Earthquake;
    Ref<Node> m_FUImage;
    Ref<AnimMat> m_FUMat;
    Ref<Node> m_FUWordImage;
    std::vector<Ref<Node>> m_ProgressUI;
    std::vector<Ref<Node>> m_AdIconUI;
    // On the skip buttons: the ad marker or the price in gold.
    std::vector<Ref<Node>> m_AdIcon;
    std::vector<Ref<Node>> m_GlodCount;

    // The ending
    std::vector<Ref<Node>> m_Scene;
    std::vector<Ref<Image>> m_BlackenScene;
    Ref<AnimatorBase> m_OutDoor;
    Ref<AnimBase> m_GameOverNecromancy;
    Ref<M4TVOver> m_TVCG;

    // The paper choice view
    Ref<GameBase> m_Buddha;
    int m_Answer1 = -1;
    std::vector<std::string> m_Chat1Str;
    std::vector<std::string> m_Chat2Str;
    Ref<Node> m_UI;
    std::vector<Ref<Text>> m_TitleUI;
    std::vector<std::string> m_LeftStr;
    std::vector<std::string> m_RightStr;
    std::vector<Ref<Image>> m_PaperImage;
    std::vector<std::shared_ptr<Sprite>> m_LeftPaperSprite;
    std::vector<std::shared_ptr<Sprite>> m_RightPaperSprite;
    Ref<Image> m_WordImage;
    std::vector<std::shared_ptr<Sprite>> m_WordSprite;
    Ref<Node> m_DeskTrans;
    std::vector<Ref<Node>> m_BackImage;
    // What is written on each paper, shown over the chosen one: the left's, then the right's.
    std::vector<Ref<Node>> m_ChosenWords;

    TalismanWords m_Words;
    std::vector<Vec3> m_LetgoInitPositon;
    Vec2 m_TalismanAt;
    Vec2 m_WordsSize;
    std::vector<std::pair<Ref<Node>, int>> m_FlyImageList;
    std::vector<int> m_IndexList;
    bool m_IsBeginGame = false;
    bool m_IsGood = true;
    float timer = 0;
    int m_WriteIndex = 0;
    // Held from the opening to the close: the room never gives the interface back.
    std::optional<HiddenUI> m_Hidden;
};

} // namespace lk
