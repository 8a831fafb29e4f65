#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/MeshEffect.h"
#include "Engine/Canvas/RawImage.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "TestSupport/CanvasStage.h"

#include <gtest/gtest.h>

#include <utility>

namespace Engine
{
namespace
{

using namespace TestSupport;

/// Moves every vertex right by 10.
struct Shift : BaseMeshEffect
{
    void ModifyMesh(VertexHelper& mesh) override
    {
        for (int i = 0; i < mesh.currentVertCount(); ++i)
        {
            UIVertex vertex = mesh.PopulateUIVertex(i);
            vertex.position.x += 10;
            mesh.SetUIVertex(vertex, i);
        }
    }
};

/// Lets only points left of the screen's middle through to the graphic.
struct LeftHalf : Behaviour, ICanvasRaycastFilter
{
    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& /*eventCamera*/) override
    {
        return screenPoint.x < 960;
    }
};

/// A filter that, asked once, adds components, children and a canvas, which grows the lists that the pick walks.
struct GrowingFilter : Behaviour, ICanvasRaycastFilter
{
    bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Ref<Camera>& /*eventCamera*/) override
    {
        if (!std::exchange(hasGrown, true))
        {
            for (int i = 0; i < 16; ++i)
            {
                sceneObject()->AddComponent<CanvasGroup>();
                const auto child = SceneObject::Create("Late", transform()->parent());
                child->AddComponent<RectTransform>();
                SceneObject::Create("Canvas")->AddComponent<Canvas>();
            }
        }
        return true;
    }

    bool hasGrown = false;
};

struct CanvasMeshes : testing::Test, CanvasStage
{
    template <class T>
    Ref<T> AddGraphic(Vector2 size)
    {
        const auto object = SceneObject::Create("Graphic", canvas->transform());
        object->AddComponent<RectTransform>()->sizeDelta = size;
        return object->AddComponent<T>();
    }

    static std::vector<Vector3> Positions(const VertexHelper& mesh)
    {
        std::vector<Vector3> positions;
        for (const UIVertex& vertex : mesh.vertices())
        {
            positions.push_back(vertex.position);
        }
        return positions;
    }
};

TEST_F(CanvasMeshes, ARawImageIsOneQuadOfItsRectangleAndEffectsRewriteItAfterAMark)
{
    const auto image = AddGraphic<RawImage>({100, 50});
    image->uvRect = Rect(0.25f, 0, 0.5f, 1);
    image->color = Color(1, 0, 0, 1);
    const VertexHelper& mesh = image->GetMesh();
    EXPECT_EQ(Positions(mesh), (std::vector<Vector3>{{-50, -25, 0}, {-50, 25, 0}, {50, 25, 0}, {50, -25, 0}}));
    EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.vertices()[2].uv0, Vector2(0.75f, 1));
    EXPECT_EQ(mesh.vertices()[0].color, Color32(255, 0, 0, 255));
    EXPECT_FALSE(image->isVerticesDirty());

    const auto shift = image->AddComponent<Shift>();
    EXPECT_TRUE(image->isVerticesDirty());
    EXPECT_EQ(image->GetMesh().vertices()[0].position, Vector3(-40, -25, 0));
    shift->setEnabled(false);
    EXPECT_EQ(image->GetMesh().vertices()[0].position, Vector3(-50, -25, 0));

    std::vector<UIVertex> stream;
    image->GetMesh().GetUIVertexStream(stream);
    EXPECT_EQ(stream.size(), 6u);
    EXPECT_EQ(stream[3], stream[2]);
}

TEST_F(CanvasMeshes, ASlicedImageKeepsItsBordersInUnitsAndShrinksThemWhenTheyDoNotFit)
{
    const auto texture = New<Texture2D>(200, 100);
    const auto sprite = New<Sprite>(texture);
    sprite->border = Vector4(20, 10, 20, 10);
    sprite->pixelsPerUnit = 200; // Two sprite pixels per unit: the borders are 10 and 5 units.
    const auto image = AddGraphic<Image>({100, 60});
    image->sprite = sprite;
    image->type = ImageType::Sliced;

    const VertexHelper& mesh = image->GetMesh();
    ASSERT_EQ(mesh.currentVertCount(), 36);
    EXPECT_EQ(mesh.vertices()[0].position, Vector3(-50, -30, 0));
    EXPECT_EQ(mesh.vertices()[2].position, Vector3(-40, -25, 0)); // The first corner piece ends at the borders.
    EXPECT_EQ(mesh.vertices()[2].uv0, Vector2(0.1f, 0.1f));
    EXPECT_EQ(mesh.vertices()[4 * 4 + 2].position, Vector3(40, 25, 0)); // The middle piece.

    image->rectTransform()->sizeDelta = {10, 60}; // Borders of 10 + 10 on a width of 10 halve.
    image->SetVerticesDirty();
    EXPECT_EQ(image->GetMesh().vertices()[2].position, Vector3(0, -25, 0));

    image->fillCenter = false;
    image->type = ImageType::Simple;
    image->SetVerticesDirty();
    EXPECT_EQ(image->GetMesh().currentVertCount(), 4);
}

TEST_F(CanvasMeshes, ASpriteWithoutPixelsPerUnitSlicesAtTheReferenceScale)
{
    const auto texture = New<Texture2D>(200, 100);
    const auto sprite = New<Sprite>(texture);
    sprite->border = Vector4(20, 0, 20, 10);
    const auto image = AddGraphic<Image>({100, 60});
    image->sprite = sprite;
    image->type = ImageType::Sliced;
    for (const float pixelsPerUnit : {0.0f, -100.0f})
    {
        sprite->pixelsPerUnit = pixelsPerUnit;
        image->SetVerticesDirty();
        const VertexHelper& mesh = image->GetMesh();
        ASSERT_EQ(mesh.currentVertCount(), 36);
        EXPECT_EQ(mesh.vertices()[2].position, Vector3(-30, -30, 0)) << pixelsPerUnit;
        EXPECT_EQ(mesh.vertices()[4 * 4 + 2].position, Vector3(30, 20, 0)) << pixelsPerUnit;
    }
}

TEST_F(CanvasMeshes, APixelPerfectCanvasSnapsARectangleToWholeScreenPixels)
{
    const auto image = AddGraphic<RawImage>({100.6f, 50});
    image->rectTransform()->setLocalPosition({0, 0.4f, 0});
    EXPECT_EQ(image->GetPixelAdjustedRect(), Rect(-50.3f, -25, 100.6f, 50));

    // The screen's middle is (960, 540): x from 909.7 to 1010.3 rounds to 910 and 1010, y from 515.4 to 565.4 to 515
    // and 565, which are 0.4 below the rectangle's own middle.
    canvas->pixelPerfect = true;
    const Rect snapped = image->GetPixelAdjustedRect();
    EXPECT_NEAR(snapped.xMin(), -50, 1e-3f);
    EXPECT_NEAR(snapped.xMax(), 50, 1e-3f);
    EXPECT_NEAR(snapped.yMin(), -25.4f, 1e-3f);
    EXPECT_NEAR(snapped.yMax(), 24.6f, 1e-3f);
}

TEST_F(CanvasMeshes, AFilterThatGrowsTheListsThePickWalksLeavesItSound)
{
    const auto panel = AddPanel();
    panel->SetActive(true);
    const auto filter = panel->AddComponent<GrowingFilter>();
    EXPECT_EQ(Canvas::Pick(k_Centre), panel->GetComponent<Graphic>());
    EXPECT_TRUE(filter->hasGrown);
    EXPECT_EQ(Canvas::Pick(k_Centre), panel->GetComponent<Graphic>());
}

TEST_F(CanvasMeshes, ThePickAsksRaycastFiltersAndCanvasGroupsOfTheGraphicAndItsAncestors)
{
    const auto parent = AddPanel();
    const auto child = AddPanel(parent->transform());
    parent->SetActive(true);
    child->SetActive(true);
    const auto childGraphic = child->GetComponent<Graphic>();
    EXPECT_EQ(Canvas::Pick(k_Centre), childGraphic);

    const auto filter = parent->AddComponent<LeftHalf>();
    EXPECT_EQ(Canvas::Pick(k_Centre), nullptr); // The parent's own graphic is filtered too.
    EXPECT_EQ(Canvas::Pick(k_Centre - Vector2(1, 0)), childGraphic);
    filter->setEnabled(false);

    const auto group = parent->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(Canvas::Pick(k_Centre), nullptr);
    child->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(Canvas::Pick(k_Centre), childGraphic);
}

TEST(PolygonColliders, APointIsInsideAConcavePolygonByTheEvenOddRuleAndOnItsEdges)
{
    const auto object = SceneObject::Create("Shape");
    object->transform()->setPosition({100, 0, 0});
    const auto collider = object->AddComponent<PolygonCollider2D>();
    // An L shape: the square 0..20 without its top-right quarter.
    collider->points = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    const std::pair<Vector2, bool> cases[] = {
        {{105, 5}, true}, {{115, 5}, true},  {{105, 15}, true}, {{115, 15}, false},
        {{100, 0}, true}, {{110, 15}, true}, {{121, 5}, false}, {{99, 5}, false},
    };
    for (const auto& [point, inside] : cases)
    {
        EXPECT_EQ(collider->OverlapPoint(point), inside) << point.x << ", " << point.y;
    }
    collider->setEnabled(false);
    EXPECT_FALSE(collider->OverlapPoint({105, 5}));
}

} // namespace
} // namespace Engine
