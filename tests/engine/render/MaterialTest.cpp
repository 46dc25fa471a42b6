/*
 * Builds a material from scene text and checks its values and those of a copy, then checks that
 * packing rejects names that no shader knows.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/ui/graphics/Image.h"
#include "support/PackFixture.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

using MaterialData = PackFixture;

TEST_F(MaterialData, ComesFromASceneAndACopyGoesItsOwnWay)
{
    const Ref<Node> room =
        Build(R"(Image: {material: {_Progress: 0.25, shader: burn, _Direction: [1, 0], _EdgeColor: "#00ff00"}})");
    const auto material = room->GetComponent<Image>()->GetMaterial();
    const auto copy = material->Copy();
    // Set after copying, so a copy that shared its values would read 1 below and not 0.25.
    material->SetFloat("_Progress", 1);

    EXPECT_EQ(copy->GetShader().name, "burn");
    EXPECT_EQ(copy->GetFloat("_Progress"), 0.25f);
    // Components the scene leaves out become 0, while a colour without alpha gets 1. _EdgeWidth is
    // not set at all and comes from the shader's default.
    EXPECT_EQ(copy->GetVector("_Direction"), Vec4(1, 0, 0, 0));
    EXPECT_EQ(copy->GetVector("_EdgeColor"), Vec4(0, 1, 0, 1));
    EXPECT_GT(copy->GetFloat("_EdgeWidth"), 0);
}

TEST_F(MaterialData, AMisspeltShaderOrPropertyFailsThePacking)
{
    Write("room/Room.yaml", "Image: {material: brun}");
    EXPECT_THAT(Pack(), testing::HasSubstr("unknown shader 'brun'"));
    // The hole shader spells its property _Silder, so the ordinary spelling is the unknown one.
    Write("room/Room.yaml", "Image: {material: {shader: hole, _Slider: 60}}");
    EXPECT_THAT(Pack(), testing::HasSubstr("no property '_Slider'"));
}

} // namespace
} // namespace lk
