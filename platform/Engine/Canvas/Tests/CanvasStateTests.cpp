#include "Engine/Canvas/Image.h"
#include "Engine/Rendering/Material.h"
#include "TestSupport/CanvasStage.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

using namespace TestSupport;

struct CanvasState : testing::Test, CanvasStage
{
};

TEST_F(CanvasState, AnOverrideSpriteShowsUntilClearedAndAnUnsetMaterialIsTheSharedDefault)
{
    const auto image = AddPanel()->AddComponent<Image>();
    image->sprite = New<Sprite>();
    const auto picture = New<Sprite>();
    picture->rect = Rect(0, 0, 40, 20);

    image->setOverrideSprite(picture);
    EXPECT_EQ(image->overrideSprite(), picture);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(40, 20));
    picture->pixelsPerUnit = 200; // Two sprite pixels to a unit of layout: half the size.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(20, 10));
    image->setOverrideSprite(nullptr);
    EXPECT_EQ(image->overrideSprite(), image->sprite);
    EXPECT_FALSE(image->hasOverrideSprite());

    EXPECT_EQ(image->material(), image->defaultMaterial());
    EXPECT_EQ(image->defaultMaterial()->name(), "Default UI Material");
    image->setMaterial(New<Material>());
    EXPECT_NE(image->material(), image->defaultMaterial());
}

TEST(MaterialArrays, ArraysAndTexturePlacementsAreKeptPerPropertyAndCopied)
{
    const auto material = New<Material>();
    EXPECT_TRUE(material->GetVectorArray("_Frames").empty());
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(1, 1));

    material->SetVectorArray("_Frames", {Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8)});
    material->SetVectorArray("_Other", {Vector4(9, 9, 9, 9)});
    material->SetTextureOffset("_MainTex", {0.5f, 0.25f});
    material->SetTextureScale("_MainTex", {2, 3});
    const auto copy = material->Copy();
    material->SetVectorArray("_Other", {});

    EXPECT_EQ(copy->GetVectorArray("_Frames").size(), 2u);
    EXPECT_EQ(copy->GetVectorArray("_Frames")[1], Vector4(5, 6, 7, 8));
    EXPECT_EQ(copy->GetVectorArray("_Other").size(), 1u);
    EXPECT_TRUE(material->GetVectorArray("_Other").empty());
    EXPECT_EQ(copy->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.25f));
    EXPECT_EQ(copy->GetTextureScale("_MainTex"), Vector2(2, 3));
    EXPECT_EQ(copy->GetTextureOffset("_BumpMap"), Vector2(0, 0));
}

} // namespace
} // namespace Engine
