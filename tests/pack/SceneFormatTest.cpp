/*
 * Packs small YAML scenes through the fixture and compares the resulting nodes, pictures and
 * component fields with what was written. Probe is the component that the scenes fill: its
 * Describe names the fields and methods that YAML may use, and its Awake notes what was already
 * set at that moment. The fixture registers the classes and writes the colours, pictures, sound
 * and templates that the scenes share, before a test adds its own files. The last test packs
 * scenes that hold a mistake and checks the text of the report.
 */
#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"
#include "support/PackFixture.h"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ProbeStep {
    static void Describe(Class<ProbeStep>& c)
    {
        // The kind ties the string to the declared sounds, so the value clack is refused when
        // packing instead of failing later in play.
        c.Field("sound", &ProbeStep::sound, IdKind::Sound);
        c.Field("delay", &ProbeStep::delay);
    }

    std::string sound;
    float delay = 0;
};

struct Probe : Component {
    static void Describe(Class<Probe>& c)
    {
        c.Field("word", &Probe::word);
        c.Field("numbers", &Probe::numbers);
        c.Field("target", &Probe::target);
        c.Field("other", &Probe::other);
        c.Field("images", &Probe::images);
        c.Field("sprites", &Probe::sprites);
        c.Field("prefab", &Probe::prefab);
        c.Field("step", &Probe::step);
        c.Field("steps", &Probe::steps);
        c.Field("fired", &Probe::fired);
        c.Field("items", &Probe::items, IdKind::Item);
        c.Field("chat", &Probe::chat, IdKind::Paragraph);
        c.Field("title", &Probe::title, IdKind::Text);
        // Add(1) in a scene passes its number here. Add without an argument is an error, because
        // the lambda takes one.
        c.Method("Add", [](Probe& probe, int number) { probe.numbers.push_back(number); });
        // The argument is checked like a field of that kind: Go(Attic) is refused because no such
        // room exists.
        c.Method("Go", [](Probe& probe, std::string room) { probe.word = room; }, IdKind::Room);
    }

    // Shows whether the other component was filled in before this one woke. Without a reference
    // the record is an empty string.
    void Awake() override { othersWordAtWake = other ? other->word : ""; }

    std::string word, chat, title, othersWordAtWake;
    std::vector<int> numbers;
    std::vector<std::string> items;
    Ref<Node> target;
    Ref<Probe> other;
    std::vector<Ref<Image>> images;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::shared_ptr<Prefab> prefab;
    ProbeStep step;
    std::vector<ProbeStep> steps;
    Event<> fired;
};

// Adds no fields and inherits Describe. Since it is registered with Probe as its base,
// GetComponent<Probe> finds it too.
struct DerivedProbe : Probe {};

class SceneFormat : public PackFixture {
protected:
    SceneFormat()
    {
        // Googletest makes a new fixture for each test, so the registration is repeated on the one
        // shared registry.
        ClassRegistry::Instance().Add<Probe>();
        ClassRegistry::Instance().Add<DerivedProbe, Probe>();
        Write("defs.svg", R"(<svg><palette brass="#ff8000"/></svg>)");
        // The symbol digit10 stands before digit2, so neither the order of writing nor plain
        // alphabetical order puts digit2 first. The view boxes give a picture its natural size,
        // here 40 by 20 for digit2.
        Write("art/digits.svg",
              R"(<svg><symbol id="digit10" viewBox="0 0 8 8"/><symbol id="digit2" viewBox="0 0 40 20"/></svg>)");
        Write("sounds.yaml", "click: synth 0.01 sine 900");
        // The key must be given, while opens defaults to null and sound to click. Lid gets an
        // Image through its colour, which the images field relies on. A plain value for step lands
        // in its sound field.
        Write("templates/box.yaml", R"(
params: {key: required, opens: ~, sound: click}
Probe:
  word: Open$key
  target: $opens
  images: Lid
  step: $sound
  steps: [{delay: 1}, {delay: 2}]
children:
  Lid: {color: brass, children: {Knob: {size: 10}}}
  Lock: {size: 5}
)");
        // Both parameters may be null by themselves, but one_of refuses a use that gives neither.
        Write("templates/spot.yaml", "params: {word: ~, other: ~}\none_of: [word, other]\nProbe: {word: $word}");
    }

    // The path must lead to a node with a Probe, since both results are dereferenced at once.
    static Probe& At(Ref<Node> root, std::string_view path) { return *root->Find(path)->GetComponent<Probe>(); }

    static std::vector<std::string> Names(const auto& objects)
    {
        std::vector<std::string> names;
        for (const auto& object : objects)
            names.push_back(object->Name());
        return names;
    }
};

TEST_F(SceneFormat, ShorthandsSetThePoseAndThePicture)
{
    const Ref<Node> room = Build(R"(
size: [200, 100]
children:
  Native: {image: digit2, at: [3, 4], color: brass/0.2, rotate: 90, scale: 2}
  Holder: {active: false}
  Inset:  {margin: [10, 20, 30, 40]}
  Bar:    {anchor: fill-top, image: digit2}
  Spot:   {size: 30, on_click: Holder.SetActive(true)}
)");
    const Ref<Node> native = room->Find("Native");
    // No size was written, so the node takes that of its picture.
    EXPECT_EQ(native->Size(), Vec2(40, 20));
    EXPECT_EQ(native->AnchoredPosition(), Vec2(3, 4));
    EXPECT_EQ(native->Angle(), 90);
    EXPECT_EQ(native->LocalScale(), Vec3(2));
    // An alpha of 0.2 is 51 of 255, or 33 in hexadecimal, after the palette's ff8000.
    EXPECT_EQ(native->GetComponent<Image>()->GetColor(), *Color::Parse("#ff800033"));
    // Without a size or a picture a node fills its parent.
    EXPECT_EQ(room->Find("Holder")->Size(), Vec2(200, 100));
    EXPECT_FALSE(room->Find("Holder")->IsActive());
    // The margins take 10 + 30 from the width of 200 and 20 + 40 from the height of 100. The
    // centre then moves by half their difference: (10 - 30) / 2 = -10 and (40 - 20) / 2 = 10.
    EXPECT_EQ(room->Find("Inset")->Size(), Vec2(160, 40));
    EXPECT_EQ(room->Find("Inset")->AnchoredPosition(), Vec2(-10, 10));
    // The width comes from the parent and the height from the picture.
    EXPECT_EQ(room->Find("Bar")->Size(), Vec2(200, 20));
    // A node that can be clicked but has no picture gets an invisible Image.
    EXPECT_EQ(room->Find("Spot")->GetComponent<Image>()->Alpha(), 0);
}

TEST_F(SceneFormat, ATemplateUsedTwiceKeepsItsReferencesApart)
{
    const Ref<Node> room = Build(R"(
children:
  A: {use: box, key: A, opens: Lock, Probe.other: B}
  B: {use: box, key: $(1+1)}
  Pop: {children: {Lock: }}
)");
    // Both uses name their image Lid, and each must find the Lid of its own copy.
    EXPECT_EQ(At(room, "A").images.at(0)->GetNode().Path(), room->Find("A/Lid")->Path());
    EXPECT_EQ(At(room, "B").images.at(0)->GetNode().Path(), room->Find("B/Lid")->Path());
    EXPECT_EQ(At(room, "A").target, room->Find("Pop/Lock")) << "a parameter names the caller's node";
    EXPECT_FALSE(At(room, "B").target);
    // B stands after A in the scene, yet its word, Open followed by $(1+1), was set before A woke.
    EXPECT_EQ(At(room, "A").othersWordAtWake, "Open2");
}

TEST_F(SceneFormat, OverridesReachNestedChildrenAndFields)
{
    const Ref<Node> room = Build(R"(
use: box
key: X
DerivedProbe: {step.delay: 3, steps.1.sound: Click, other: .@Probe#2}
Probe#2: {word: "007"}
children:
  Lid/Knob: {at: [1, 2]}
  Lock: {if: false}
  Shadow: {before: Lid}
)");
    const auto probes = room->GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    // The override names a derived class, which takes the place of the template's Probe and keeps
    // its word.
    EXPECT_TRUE(probes[0].As<DerivedProbe>());
    EXPECT_EQ(probes[0]->word, "OpenX");
    EXPECT_EQ(probes[0]->other->word, "007");
    // Only the delay was overridden, so the sound still comes from the template's parameter. The
    // step below is the reverse case.
    EXPECT_EQ(std::tie(probes[0]->step.sound, probes[0]->step.delay), std::tuple("click", 3));
    EXPECT_EQ(std::tie(probes[0]->steps.at(1).sound, probes[0]->steps.at(1).delay), std::tuple("Click", 2));
    EXPECT_EQ(room->Find("Lid/Knob")->Size(), Vec2(10));
    EXPECT_EQ(room->Find("Lid/Knob")->AnchoredPosition(), Vec2(1, 2));
    // Lock is dropped by its condition and Shadow moves ahead of Lid.
    EXPECT_THAT(Names(room->Children()), ElementsAre("Shadow", "Lid"));
}

TEST_F(SceneFormat, RepeatsLayOutNodesAndFillLists)
{
    const Ref<Node> room = Build(R"(
params: {codes: [7, 8]}
Probe:
  images: [Bead*, Pot_*, Keys/Key6]
  sprites: digit*
  numbers: [...$codes, {repeat: 2, value: $(codes.i*10-n%2)}, {if: $(len(codes)>2), value: 1}]
children:
  Beads: {children: {Bead: {repeat: {ring: 4, radius: 50, turn: true}, color: brass}}}
  Keys: {children: {Key$n: {repeat: {grid: [3, 2], step: [10, -20]}, at: [100, 0], color: brass}}}
  Pot_$it: {repeat: {each: [red, jade], step: [30, 0]}, color: brass}
)");
    const Probe& probe = *room->GetComponent<Probe>();
    EXPECT_THAT(Names(probe.images), ElementsAre("Bead0", "Bead1", "Bead2", "Bead3", "Pot_red", "Pot_jade", "Key6"));
    // The spread gives 7 and 8. In the repeat, i counts from 0 and n from 1: 7 * 10 - 1 = 69, then
    // 8 * 10 - 0 = 80. The last entry falls away because there are only two codes.
    EXPECT_THAT(probe.numbers, ElementsAre(7, 8, 69, 80));
    ASSERT_EQ(probe.sprites.size(), 2u);
    // The wildcard sorts by number, so 2 comes before 10.
    EXPECT_EQ(probe.sprites[1]->name, "digit10");
    EXPECT_EQ(room->Find("Beads/Bead1")->AnchoredPosition(), Vec2(50, 0));
    EXPECT_EQ(room->Find("Beads/Bead1")->Angle(), 270);
    // Key6 is in the last column and row of a centred 3 by 2 grid: 100 + 10 across and half of -20
    // down.
    EXPECT_EQ(room->Find("Keys/Key6")->AnchoredPosition(), Vec2(110, -10));
    // Two pots 30 apart are centred on their parent, at -15 and 15.
    EXPECT_EQ(room->Find("Pot_red")->AnchoredPosition(), Vec2(-15, 0));
}

TEST_F(SceneFormat, EventsCallMethodsAndPrefabsComeAlong)
{
    // The prefab lives in a file of its own and is found by its name alone; n counts from 1, so
    // the repeat yields Card1 and Card2.
    Write("elsewhere/Cards.yaml", "scenes:\n  Card$n: {repeat: 2, image: digit2, Probe: {word: card$n}}");
    const Ref<Node> room = Build(R"(
DerivedProbe: {prefab: Card2}
children:
  Lamp: {repeat: 2}
  Switch: {Probe: {fired: [Add(1), Room.Add(2), /.Add(3), Lamp*.SetActive(false)]}}
)");
    At(room, "Switch").fired();
    EXPECT_THAT(At(room, "Switch").numbers, ElementsAre(1));
    // Both the name Room and the slash lead to the root, and the calls run in the order of the
    // list.
    EXPECT_THAT(room->GetComponent<Probe>()->numbers, ElementsAre(2, 3));
    EXPECT_FALSE(room->Find("Lamp0")->IsActive() || room->Find("Lamp1")->IsActive());

    const Ref<Node> card = room->GetComponent<Probe>()->prefab->Instantiate(room);
    EXPECT_EQ(card->GetComponent<Probe>()->word, "card2");
    EXPECT_EQ(card->GetComponent<Image>()->GetSprite()->name, "digit2");
}

TEST_F(SceneFormat, AMistakeIsReportedWithFileLineAndName)
{
    // The first text goes between the braces of the node Wrong, the second must occur in the
    // report.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"Prob: {}", "unknown class 'Prob'"},
        {"Probe: {wrod: x}", "no field 'wrod'"},
        {"Probe: {step: {dealy: 1}}", "no field 'dealy'"},
        {"imgae: digit2", "'imgae'"},
        {"image: digit3", "unknown picture 'digit3'"},
        {"color: bras", "unknown colour 'bras'"},
        {"use: bxo", "unknown template 'bxo'"},
        {"use: box", "'key' is missing"},
        {"use: spot", "give it one of word, other"},
        {"use: Room", "uses itself"},
        {"use: box, key: 1, opens: Nowhere", "unknown node 'Nowhere'"},
        {"use: box, key: 1, sound: clack", "unknown sound 'clack'"},
        {"Probe: {images: Room}", "'Room' has no Image"},
        {"Probe: {target: Twin}, children: {A: {children: {Twin: }}, B: {children: {Twin: }}}", "give a path"},
        {"Probe: {fired: Sub(1)}", "unknown method 'Sub'"},
        {"Probe: {fired: Add}", "'Add' needs an argument"},
        {"Probe: {fired: Go(Attic)}", "unknown room 'Attic'"},
        {"Probe: {items: [Key]}", "unknown item 'Key'"},
        {"Probe: {chat: C1}", "unknown paragraph 'C1'"},
        {"Probe: {title: T1}", "unknown text id 'T1'"},
        {"Probe: {numbers: [1, x]}", "'x' is not a number"},
        {"Text: {font: 7}", "'7' is none of Sans, Serif"},
        {"Animation: {clips: {tracks: {node: Fine, x: [[1, 0], [0, 5]]}}}", "not in order of time"},
        {"at: [$x, 0]", "unknown parameter 'x'"},
        {"size: 1, size: 2", "'size' is written twice"},
    };
    for (const auto& [node, message] : cases) {
        // Wrong is on the third line of the file, which is why the expected prefix is the same for
        // every case, even where the fault shows inside a template. The triple braces leave one
        // literal pair around the text.
        Write("room/Room.yaml", fmt::format("children:\n  Fine:\n  Wrong: {{{}}}\n", node));
        EXPECT_THAT(Pack(), testing::AllOf(testing::StartsWith("room/Room.yaml:3: error: "), HasSubstr(message)))
            << node;
    }
}

} // namespace
} // namespace lk
