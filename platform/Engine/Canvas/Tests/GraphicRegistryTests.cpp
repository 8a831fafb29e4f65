#include "Engine/Canvas/GraphicRegistry.h"
#include "Engine/Canvas/MeshEffect.h"
#include "Engine/Canvas/RectTransformUtility.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/MathsMatchers.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

using namespace TestSupport;

/// Rejects every point.
struct Wall : Behaviour, ICanvasRaycastFilter
{
    bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Ref<Camera>& /*eventCamera*/) override { return false; }
};

struct GraphicRegistries : testing::Test, CanvasStage
{
    Ref<Graphic> Show(const Ref<SceneObject>& panel) const
    {
        panel->SetActive(true);
        return panel->GetComponent<Graphic>();
    }

    std::vector<Ref<Graphic>> GraphicsOf(const Canvas& of) const
    {
        std::vector<Ref<Graphic>> graphics{nullptr};
        GraphicRegistry::GetGraphicsForCanvas(of, graphics);
        return graphics;
    }
};

TEST_F(GraphicRegistries, ListsACanvassGraphicsInDrawingOrderWithTheirDepths)
{
    const auto first = Show(AddPanel());
    const auto child = Show(AddPanel(first->transform()));
    const auto second = Show(AddPanel());
    const auto hidden = AddPanel();
    const auto nested = Show(AddPanel());
    nested->AddComponent<Canvas>();
    const auto inNested = Show(AddPanel(nested->transform()));
    const auto last = Show(AddPanel());
    const auto disabled = Show(AddPanel());
    disabled->setEnabled(false);

    EXPECT_EQ(GraphicsOf(*canvas), (std::vector<Ref<Graphic>>{first, child, second, last}));
    EXPECT_EQ(GraphicsOf(*nested->GetComponent<Canvas>()), (std::vector<Ref<Graphic>>{nested, inNested}));
    EXPECT_EQ(GraphicRegistry::GetDepth(*first), 0);
    EXPECT_EQ(GraphicRegistry::GetDepth(*child), 1);
    EXPECT_EQ(GraphicRegistry::GetDepth(*last), 3);
    EXPECT_EQ(GraphicRegistry::GetDepth(*inNested), 1);
    EXPECT_EQ(GraphicRegistry::GetDepth(*hidden->GetComponent<Graphic>()), -1);
    EXPECT_EQ(GraphicRegistry::GetDepth(*disabled), -1);

    canvas->setEnabled(false);
    EXPECT_TRUE(GraphicsOf(*canvas).empty());
    EXPECT_EQ(GraphicRegistry::GetDepth(*first), -1);
}

TEST_F(GraphicRegistries, OwnRaycastIgnoresTheRectangleButHearsFilters)
{
    const auto panel = Show(AddPanel());
    EXPECT_TRUE(panel->Raycast(k_Outside));
    EXPECT_FALSE(panel->IsHitAt(k_Outside));
    panel->AddComponent<Wall>();
    EXPECT_FALSE(panel->Raycast(k_Centre));
}

TEST_F(GraphicRegistries, ScreenPointsMeetRectanglesAsTheCameraSeesThem)
{
    const auto panel = Show(AddPanel());
    const auto area = panel->GetComponent<Graphic>()->rectTransform();

    // Without a camera the screen is the canvas's plane.
    Vector3 world;
    EXPECT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*area, {1000, 560}, nullptr, world));
    EXPECT_THAT(world, IsNear(Vector3(1000, 560, 0)));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*area, k_Centre, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*area, {1011, 540}, nullptr));

    // A camera ten units in front of a rectangle of 2 by 2 at the origin, looking at it.
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->setPosition({0, 0, -10});
    const auto board = SceneObject::Create("Board")->AddComponent<RectTransform>();
    board->sizeDelta = {2, 2};
    const Vector2 middle = RectTransformUtility::WorldToScreenPoint(camera.Get(), Vector3::zero);
    EXPECT_THAT(middle, IsNear(Vector2(960, 540)));
    const Vector2 corner = RectTransformUtility::WorldToScreenPoint(camera.Get(), {0.9f, 0.9f, 0});
    EXPECT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*board, corner, camera.Get(), world));
    EXPECT_THAT(world, IsNear(Vector3(0.9f, 0.9f, 0)));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*board, corner, camera.Get()));
    const Vector2 beyond = RectTransformUtility::WorldToScreenPoint(camera.Get(), {1.1f, 0, 0});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*board, beyond, camera.Get()));

    // Behind the camera, the plane is not met.
    camera->transform()->setPosition({0, 0, 10});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*board, middle, camera.Get(), world));
}

} // namespace
} // namespace Engine
