#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LODGroup.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/QualitySettings.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Engine
{
namespace
{
using namespace TestSupport;

/// A group at the origin, two units tall, with one renderer a level: the first drawn down to 0.6 of the view's
/// height, the second to 0.3, the third to 0.1.
struct ThreeLevels
{
    ThreeLevels()
    {
        for (const float height : {0.6f, 0.3f, 0.1f})
        {
            const auto level = SceneObject::Create("Level", group->transform())->AddComponent<LineRenderer>();
            level->positions = {Vector3::zero};
            group->lods.push_back({height, {level}});
            renderers.push_back(level);
        }
        group->size = 2.0f;
    }

    /// The level whose renderer the camera drew in its last turn, -1 for none; every level drawn gives 3.
    int DrawnLevel(const Camera& camera) const
    {
        std::vector<int> drawn;
        for (int level = 0; level < 3; ++level)
        {
            if (std::ranges::count(camera.drawnRenderers(), renderers[static_cast<std::size_t>(level)]) > 0)
            {
                drawn.push_back(level);
            }
        }
        if (drawn.size() == 3)
        {
            return 3;
        }
        EXPECT_LE(drawn.size(), 1u) << "one level at a time";
        return drawn.empty() ? -1 : drawn.front();
    }

    Ref<LODGroup> group = SceneObject::Create("Group")->AddComponent<LODGroup>();
    std::vector<Ref<Renderer>> renderers;
};

/// A camera `distance` in front of the origin, looking at it with a vertical field of 60 degrees.
Ref<Camera> CameraAt(float distance, std::string name = "Camera")
{
    const auto camera = SceneObject::Create(std::move(name))->AddComponent<Camera>();
    camera->transform()->setPosition({0, 0, -distance});
    return camera;
}

// At distance d the view is 2 d tan 30 = 1.1547 d high, so the group covers 1.7321 / d of it, times the bias.
TEST(LevelsOfDetail, AGroupDrawsTheLevelThatItsHeightOnTheScreenChooses)
{
    struct Case
    {
        float distance;
        float bias;
        int maximumLevel;
        int level;
    };
    const Case cases[] = {
        {2, 1, 0, 0},    // 0.866
        {4, 1, 0, 1},    // 0.433
        {10, 1, 0, 2},   // 0.173
        {20, 1, 0, -1},  // 0.087: smaller than the last level, nothing is drawn
        {10, 2, 0, 1},   // 0.346
        {20, 2, 0, 2},   // 0.173
        {4, 0.5f, 0, 2}, // 0.217
        {2, 1, 1, 1},    // level 0 is finer than allowed
        {2, 1, 5, 2},    // beyond the group's levels: its coarsest
        {20, 1, 2, -1},  // the maximum does not bring back what is too small
    };
    const ThreeLevels levels;
    const auto camera = CameraAt(1);
    for (const Case& test : cases)
    {
        camera->transform()->setPosition({0, 0, -test.distance});
        QualitySettings::lodBias = test.bias;
        QualitySettings::maximumLODLevel = test.maximumLevel;
        StepFrame();
        EXPECT_EQ(levels.DrawnLevel(*camera), test.level)
            << "at " << test.distance << " with bias " << test.bias << " and maximum " << test.maximumLevel;
        for (int level = 0; level < 3; ++level)
        {
            EXPECT_EQ(levels.renderers[static_cast<std::size_t>(level)]->isVisible(), level == test.level)
                << "a level that is not chosen is culled";
        }
    }
}

TEST(LevelsOfDetail, TheWorldSizeAndReferencePointCount)
{
    const ThreeLevels levels;
    const auto camera = CameraAt(10);
    levels.group->transform()->setLocalScale({1, 3, 1}); // Six units tall: 0.520 of the view.
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 1);

    levels.group->transform()->setLocalScale(Vector3::one);
    levels.group->localReferencePoint = {0, 0, -6}; // Four from the camera: 0.433.
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 1);
}

TEST(LevelsOfDetail, AnOrthographicCameraGoesByItsSizeAtAnyDistance)
{
    const ThreeLevels levels;
    const auto camera = CameraAt(2);
    camera->orthographic = true;
    camera->orthographicSize = 5; // Ten units high: 0.2.
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 2);
    camera->transform()->setPosition({0, 0, -50});
    camera->orthographicSize = 1; // Two units high: 1.
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 0);
}

TEST(LevelsOfDetail, ACameraGivenMatricesMeasuresWithThem)
{
    const ThreeLevels levels;
    const auto camera = CameraAt(2); // Its own lens and place would give 0.866, level 0.
    // The eye 8 behind the origin through a lens of 90 degrees: 16 high there, 0.125.
    camera->setWorldToCameraMatrix(Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Translate({0, 0, 8}));
    camera->setProjectionMatrix(Matrix4x4::Perspective(90, 1, 0.3f, 100));
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 2);
    // An orthographic projection 8 high at any distance: 0.25.
    camera->setProjectionMatrix(Matrix4x4::Ortho(-6, 6, -4, 4, 0.3f, 100));
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 2);
    camera->setProjectionMatrix(Matrix4x4::Ortho(-3, 3, -1.5f, 1.5f, 0.3f, 100)); // 3 high: 0.667.
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 0);
    camera->ResetProjectionMatrix();
    camera->ResetWorldToCameraMatrix();
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 0);
}

TEST(LevelsOfDetail, EachCameraChoosesForItself)
{
    const ThreeLevels levels;
    const auto near = CameraAt(2, "Near");
    const auto far = CameraAt(10, "Far");
    far->depth = 1;
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*near), 0);
    EXPECT_EQ(levels.DrawnLevel(*far), 2);
    for (const Ref<Renderer>& renderer : {levels.renderers[0], levels.renderers[2]})
    {
        EXPECT_TRUE(renderer->isVisible());
    }
    EXPECT_FALSE(levels.renderers[1]->isVisible());
}

/// Renders another camera from inside the turn of the camera that draws its renderer, as a mirror does.
struct RendersAnother : Component, IRendererReceiver
{
    void OnBeforeObjectRender() override
    {
        if (other && !inside)
        {
            inside = true;
            other->Render();
            inside = false;
        }
    }

    Ref<Camera> other;
    bool inside = false;
};

TEST(LevelsOfDetail, ATurnInsideAnotherLeavesTheOuterTurnItsOwnLevel)
{
    // Made first, so that the outer camera's walk meets it before the group's renderers.
    const auto trigger = SceneObject::Create("Trigger")->AddComponent<LineRenderer>();
    trigger->positions = {Vector3::zero};
    const auto renders = trigger->AddComponent<RendersAnother>();
    const ThreeLevels levels;
    const auto outer = CameraAt(2, "Outer");
    renders->other = CameraAt(10, "Inner");
    renders->other->setEnabled(false);
    StepFrame();
    EXPECT_EQ(renders->other->renderCount(), 1);
    EXPECT_EQ(levels.DrawnLevel(*renders->other), 2);
    EXPECT_EQ(levels.DrawnLevel(*outer), 0);
}

TEST(LevelsOfDetail, RenderersLeftOutOfALiveGroupAreDrawnAsAnyOther)
{
    const ThreeLevels levels;
    const auto camera = CameraAt(10);
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 2);

    levels.group->setEnabled(false);
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 3) << "a switched-off group chooses nothing";
    levels.group->setEnabled(true);
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 2);

    levels.group->lods[0].renderers.clear();
    StepFrame();
    EXPECT_THAT(camera->drawnRenderers(), testing::Contains(levels.renderers[0])) << "no longer in a level";
    EXPECT_THAT(camera->drawnRenderers(), testing::Not(testing::Contains(levels.renderers[1])));

    DestroyImmediate(levels.group);
    StepFrame();
    EXPECT_EQ(levels.DrawnLevel(*camera), 3);
}

} // namespace
} // namespace Engine
