/*
 * Drives the singletons, the main-thread queue, delayed calls, timers and the event bus frame by
 * frame, and checks when and in which order their callbacks run. Note adds a letter to the trace
 * and TraceOfFrames a bar after each frame, so an expected string is a timetable: "ab|c|" means a
 * and b in the first frame and c in the second. An exclamation mark stands for a call that must
 * never come.
 */
#include "core/CoreTest.h"
#include "core/dispatch/CoroutineManager.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/dispatch/EventCenter.h"
#include "core/dispatch/Loom.h"
#include "core/dispatch/TimeMgr.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

#include <latch>
#include <thread>

namespace lk {
namespace {

class Dispatch : public CoreTest {
protected:
    // The mark is written before the follow-up runs, so changes made by a callback come after its
    // own letter.
    Action Note(char mark, std::function<void()> then = [] {})
    {
        return Unowned([=, this] {
            trace += mark;
            then();
        });
    }

    // Announces the error as expected before handing out the action that throws it. The tests put
    // it between other actions to show that those still run.
    Action Fail()
    {
        ExpectError("a slip");
        return [] { throw std::runtime_error("a slip"); };
    }

    // Hands the trace over and empties it, so the next expectation starts afresh.
    std::string TraceOfFrames(int frames, Seconds each = 100ms)
    {
        while (frames-- > 0) {
            Frame::Step(each);
            trace += '|';
        }
        return std::exchange(trace, {});
    }

    std::string trace;
};

class Plain : public Singleton<Plain> {
public:
    static inline std::atomic<int> inits = 0;
    void OnSingletonInit() override { ++inits; }

private:
    // The constructor is private, so the creator has to be a friend to build the object.
    friend class lk::SingletonCreator;
    Plain() = default;
};

struct Manager : MonoSingleton<Manager> {
    // Asks for the instance while the component is only just waking. The initialisation must still
    // run once.
    void Awake() override { Instance(); }
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};

TEST_F(Dispatch, ThreadsShareOnePlainSingletonUntilItIsDisposed)
{
    std::array<Plain*, 8> seen{};
    {
        // The inner block joins the threads at its end, so every slot is filled before it is
        // compared.
        std::vector<std::jthread> threads;
        for (Plain*& slot : seen)
            threads.emplace_back([&slot] { slot = Plain::Instance(); });
    }
    EXPECT_THAT(seen, testing::Each(Plain::Instance()));
    EXPECT_EQ(Plain::inits, 1);

    Plain::Instance()->Dispose();
    EXPECT_NE(Plain::Instance(), seen[0]);
    EXPECT_EQ(Plain::inits, 2);
}

TEST_F(Dispatch, ComponentSingletonsShareRootsAndOutliveTheScene)
{
    const Ref<Manager> manager = Manager::Instance();
    EXPECT_EQ(manager->inits, 1);
    EXPECT_EQ(manager->GetNode().Path(), "[MonoSingelton]/Manager");
    EXPECT_EQ(CoroutineManager::Instance()->GetNode().Parent(), manager->GetNode().Parent());
    EXPECT_EQ(TimeMgr::Instance()->GetNode().Path(), "Z_SDK/TimeMgr");

    Scene::Unload();
    player.Step();
    EXPECT_TRUE(manager);

    // After Dispose a new component is built at once, while the old one goes by the next step.
    manager->Dispose();
    const Ref<Manager> second = Manager::Instance();
    player.Step();
    EXPECT_FALSE(manager);
    ASSERT_TRUE(second);

    // Destroying the node is not the same as Dispose: here Instance gives nothing afterwards. The
    // holder in the next test builds a new component in both cases.
    second->GetNode().DestroyNow();
    EXPECT_FALSE(Manager::Instance());
}

TEST_F(Dispatch, AHolderBuildsAnotherComponentWheneverItsOwnIsGone)
{
    struct Held : Component, ISingleton {
        void OnSingletonInit() override { ready = true; }
        bool ready = false;
    };
    const Ref<Held> first = MonoSingletonProperty<Held>::Instance();
    EXPECT_EQ(MonoSingletonProperty<Held>::Instance(), first);
    MonoSingletonProperty<Held>::Dispose();
    EXPECT_NE(MonoSingletonProperty<Held>::Instance(), first);
    MonoSingletonProperty<Held>::Instance()->GetNode().DestroyNow();
    EXPECT_TRUE(MonoSingletonProperty<Held>::Instance()->ready);
}

TEST_F(Dispatch, AComponentSingletonInTheSceneIsAdopted)
{
    // A component already placed in the scene becomes the instance, so the root Z_SDK is not
    // created.
    const Ref<TimeMgr> placed = Node::Create("Placed")->AddComponent<TimeMgr>();
    EXPECT_EQ(TimeMgr::Instance(), placed);
    EXPECT_FALSE(Scene::Find("Z_SDK"));
}

// 'c' is queued while the queue is running and so waits for the next frame. 'd' was queued first
// but is due after 250 ms, which the third frame of 100 ms is the first to reach.
TEST_F(Dispatch, TheQueueKeepsItsOrderAndOutlastsAFailingAction)
{
    Loom::QueueOnMainThread(Note('d'), 250ms);
    Loom::QueueOnMainThread(Note('a', [this] { Loom::QueueOnMainThread(Note('c')); }));
    Loom::QueueOnMainThread(Fail());
    std::jthread([b = Note('b')] { Loom::QueueOnMainThread(b); }).join();
    EXPECT_EQ(TraceOfFrames(4), "ab|c|d||");
}

// The jobs hold all slots at the gate, so the ninth RunAsync has to wait in the caller. That is
// why another thread opens the gate. Each job counts before it throws, which makes 8 + 1 = 9.
TEST_F(Dispatch, TheNinthJobWaitsForASlotAndFailingJobsFreeTheirs)
{
    std::latch gate(1);
    std::atomic<int> done = 0;
    for (int i = 0; i < Loom::maxThreads; ++i) {
        Loom::RunAsync([&] {
            gate.wait();
            ++done;
            throw std::runtime_error("dropped without a line");
        });
    }
    const std::jthread opener([&] {
        std::this_thread::sleep_for(20ms);
        gate.count_down();
    });
    Loom::RunAsync([&] { ++done; });
    EXPECT_GT(done, 0);
    Loom::FinishJobs();
    EXPECT_EQ(done, 9);
}

// The 150 ms end in the second frame and the 250 ms in the third. The second call under "named"
// replaces the first, and the owner's call dies with its node.
TEST_F(Dispatch, DelayedCallsComeOnTimeUnlessReplacedOrOrphaned)
{
    const Ref<Node> owner = Node::Create("Owner");
    CoroutineManager::Instance()->DelayStart(Frames{2}, Note('f'));
    CoroutineManager::Instance()->DelayStart(250ms, Note('s'));
    CoroutineManager::Instance()->DelayStart(0s, {owner, [this] { trace += '!'; }});
    const Ref<DelayCallAction> calls = DelayCallAction::Instance();
    calls->AddCoroutine("removed", DelayCallAction::Delay(Note('!')));
    calls->RemoveAllCoroutine();
    calls->AddCoroutine("named", DelayCallAction::Delay(Note('!')));
    calls->AddCoroutine("named", DelayCallAction::DelayFloat(150ms, Note('n')));
    CoroutineManager::Instance()->RemoveCoroutine("");
    owner->DestroyNow();
    EXPECT_EQ(TraceOfFrames(3), "f|n|s|");
}

// In the first frame action 1 adds "4" twice, where the later one wins, and removes itself. "4"
// starts with the next frame, so the trace goes from "ac" to "cd".
TEST_F(Dispatch, PerFrameActionsMayChangeTheSetAndFail)
{
    const Ref<DelayCallAction> calls = DelayCallAction::Instance();
    calls->AddUpdateAction("1", Note('a', [=, this] {
                               calls->AddUpdateAction("4", Note('!'));
                               calls->AddUpdateAction("4", Note('d'));
                               calls->RemoveUpdateAction("1");
                           }));
    calls->AddUpdateAction("2", Fail());
    calls->AddUpdateAction("3", Note('c'));
    EXPECT_EQ(TraceOfFrames(2), "ac|cd|");
}

TEST_F(Dispatch, TimersDropTheirOvershootAndNoneIsSkippedByARemoval)
{
    const Ref<TimeMgr> timers = TimeMgr::Instance();
    const auto repeating = std::make_shared<TimeTask>(1s, Note('r'));
    timers->AddTask(repeating);
    timers->AddTask(repeating);
    // Four frames of 300 ms reach 1.2 s and the task fires. The extra 0.2 s is dropped, so the
    // next call comes in frame 8; carried over, it would come in frame 7. Adding the same task
    // twice still gives one call.
    EXPECT_EQ(TraceOfFrames(8, 300ms), "|||r||||r|");

    // Declared before it is assigned so that the callback can name itself. It removes two tasks
    // while the list is being run, and 'b' behind them must still get its turn.
    Action selfRemoving;
    selfRemoving = Note('a', [&] {
        EXPECT_TRUE(timers->RemoveTask(repeating->timeTaskCallBack));
        EXPECT_TRUE(timers->RemoveTask(selfRemoving));
    });
    timers->AddTask(0s, true, selfRemoving);
    timers->AddTask(0s, false, Note('b'));
    EXPECT_EQ(TraceOfFrames(5, 300ms), "ab|||||");
    EXPECT_FALSE(timers->RemoveTask(selfRemoving));
}

TEST_F(Dispatch, ListenersMayChangeTheBusDuringASend)
{
    using namespace EventCenter;
    // Only its address is used, as a second owner beside the fixture.
    const int first = 0;
    const Ref<Node> gone = Node::Create("Gone");
    AddEvent(&first, "RewardClose", Note('a', [&] {
        RemoveEvent(&first);
        AddEvent(this, EventCenterName::RewardClose, Note('c'));
    }));
    AddEvent(this, "RewardClose", Unowned([this](const EventArg& text) { trace += std::get<std::string>(text); }));
    AddEvent(nullptr, "RewardClose", Note('!'));
    AddEvent(gone.Get(), "RewardClose", Note('!'));
    gone->DestroyNow();

    SendEvent(EventCenterName::RewardClose, "b");
    SendEvent("RewardClose", "B");
    SendEvent("Nobody listens");
    SetEvent(this, "RewardClose", Note('s'));
    std::jthread([] { SendEvent("RewardClose"); }).join();
    // The first send gives "abc": the listener added by 'a' still takes part in it. The second
    // gives "Bc", as 'a' has removed itself. SetEvent then replaces both listeners of this owner,
    // which leaves 's'.
    EXPECT_EQ(trace, "abcBcs");
}

} // namespace
} // namespace lk
