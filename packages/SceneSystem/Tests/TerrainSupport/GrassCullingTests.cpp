/*
 * Checks when culling events make the grass buffer refill and draw, and how a loaded profile
 * reaches the grass component. Some tests feed events and updates in by hand against a recording
 * owner, while others step frames so that a camera at the origin produces the changes. The trunk
 * data is shared by pointer between test and system, so visibility and band are read back from the
 * array that was handed over. A rebuild shows up as a clear, followed by one add for each visible
 * trunk, and a late update then draws.
 */
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Objects/EngineObject.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/DefaultCullingGroupSystem.h"
#include "SceneSystem/Tests/TerrainSupport/GrassFixture.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Terrain::VegetationSystem::Tests
{

namespace
{

using namespace TestSupport;
using Palomir::SceneSystem::TerrainSupport::TerrainGenerateGrassInstancingSystem;
using testing::ElementsAre;

/// A grass component that records what the culling system asks of it.
class RecordingGrass : public Behaviour, public IGrassSystem
{
public:
    void SetDirty() override { ++dirty; }
    const std::vector<int>& lodSparse() const override { return sparse; }
    int vegetationTypeCount() const override { return 1; }
    void setVegetationTypeCount(int) override {}
    // Keeps the depth alone, which is enough to tell trunks apart because the tests give each its
    // own z. ClearBuffer leaves this list as it is, so it grows over several rebuilds.
    void AddBuffer(GrassTrunkData& data) override { added.push_back(data.centerPos.z); }
    void ClearBuffer() override { ++clears; }
    void Render() override { ++renders; }
    bool drawGizmos() const override { return false; }
    bool debugMode() const override { return false; }

    std::vector<int> sparse{0, 0, 0};
    int dirty = 0;
    int clears = 0;
    int renders = 0;
    std::vector<float> added;
};

// Puts one trunk on the z axis for each depth, in the order given, so a position in the list is
// also the index an event uses. Trunks({10, 20}) has the trunk at depth 20 at index 1.
GrassTrunkDataArray Trunks(std::initializer_list<float> depths)
{
    auto trunks = std::make_shared<std::vector<Ref<GrassTrunkData>>>();
    for (const float z : depths)
    {
        trunks->push_back(New<GrassTrunkData>());
        trunks->back()->centerPos = {0, 0, z};
    }
    return trunks;
}

// Visibility is the same before and after, so the band is the sole difference. BandChange(0, 3)
// says that trunk 0 moved from band 2 to band 3 and stayed visible.
CullingGroupEvent BandChange(int index, int band, bool visible = true)
{
    return {index, visible, visible, band, band - 1};
}

// A grass object with a recording owner and a culling system, but no camera yet. Each test decides
// when the camera arrives, since rebuilding depends on it.
struct Culling
{
    Culling()
    {
        const Ref<SceneObject> object = SceneObject::Create("Grass");
        owner = object->AddComponent<RecordingGrass>();
        system = object->AddComponent<DefaultCullingGroupSystem>();
        system->SetGrassTrunkData(trunks, owner);
    }

    // The initializer runs before the constructor body, so the array passed to the system there is
    // already filled and is the one the tests inspect.
    GrassTrunkDataArray trunks = Trunks({10, 20});
    Ref<RecordingGrass> owner;
    Ref<DefaultCullingGroupSystem> system;
};

TEST(DefaultCullingGroupSystem, FourBandChangesOrOneVisibilityChangeRebuild)
{
    Culling culling;
    const Ref<Camera> camera = MapCamera();
    camera->setEnabled(false); // Culling is driven by hand here.
    culling.system->SetCullingCamera(camera);
    // The camera has to be enabled again before the update, because a rebuild waits while it is
    // disabled.
    camera->setEnabled(true);
    EXPECT_EQ(culling.system->OnUpdate(), 0); // The count starts at 4.
    EXPECT_EQ(culling.owner->clears, 1);
    // No event has marked a trunk visible so far, so the first rebuild clears the buffer and adds
    // nothing.
    EXPECT_TRUE(culling.owner->added.empty());
    culling.system->OnLateUpdate();
    EXPECT_EQ(culling.owner->renders, 0); // Nothing visible was added.

    // Trunk 0 goes through bands 1, 2 and 3 with an update after each. The count reaches 3, one
    // short of the 4 that rebuilds, so the clears stay at 1.
    for (int change = 0; change < 3; ++change)
    {
        culling.system->OnCullingGroupEventStateChange(BandChange(0, change + 1));
        culling.system->OnUpdate();
    }
    EXPECT_EQ(culling.owner->clears, 1);
    EXPECT_EQ(culling.trunks->at(0)->currentDistanceIndex, 3);
    EXPECT_EQ(culling.owner->dirty, 3);
    // The fourth band change, on the other trunk, completes the count. It carries visible as
    // false, so trunk 1 is left out of the rebuild, while trunk 0 was marked visible by its own
    // events.
    culling.system->OnCullingGroupEventStateChange(BandChange(1, 1, false));
    culling.system->OnUpdate();
    EXPECT_EQ(culling.owner->clears, 2);
    EXPECT_THAT(culling.owner->added, ElementsAre(10.0f)); // Only the visible trunk.
    culling.system->OnLateUpdate();
    // A second late update with no rebuild in between must not draw again, so the render count
    // stays at 1.
    culling.system->OnLateUpdate();
    EXPECT_EQ(culling.owner->renders, 1);

    // Here the band stays at 0 and visibility flips from false to true. That alone rebuilds at the
    // next update, without waiting for four changes.
    culling.system->OnCullingGroupEventStateChange({1, true, false, 0, 0});
    EXPECT_TRUE(culling.trunks->at(1)->isVisible);
    culling.system->OnUpdate();
    EXPECT_EQ(culling.owner->clears, 3);
    // The first 10 is left from the rebuild before, and the 10 and 20 after it come from this one.
    EXPECT_THAT(culling.owner->added, ElementsAre(10.0f, 10.0f, 20.0f));
}

TEST(DefaultCullingGroupSystem, WaitsForACameraAndRebuildsWhenADisabledOneComesBack)
{
    Culling culling;
    ASSERT_TRUE(culling.system->cullingGroup());
    EXPECT_EQ(culling.system->boundingSphereCount(), 2);
    // A visibility change would normally rebuild at the next update, but without a camera it has
    // to wait.
    culling.system->OnCullingGroupEventStateChange({0, true, false, 0, 0});
    culling.system->OnUpdate();
    EXPECT_EQ(culling.owner->clears, 0);

    const Ref<Camera> camera = MapCamera();
    culling.system->SetCullingCamera(nullptr); // Ignored.
    EXPECT_FALSE(culling.system->targetCamera());
    culling.system->SetCullingCamera(camera);
    EXPECT_EQ(culling.system->cullingGroup()->targetCamera, camera);
    camera->setEnabled(false);
    culling.system->OnUpdate();
    EXPECT_EQ(culling.owner->clears, 0);
    // The count is kept while the camera is disabled, so the pending rebuild is put off rather
    // than lost and runs in the first update after enabling.
    EXPECT_EQ(culling.system->cullingGroupDirtyCount(), 4);
    camera->setEnabled(true);
    culling.system->OnUpdate();
    EXPECT_EQ(culling.owner->clears, 1);
}

TEST(DefaultCullingGroupSystem, HandingTrunksOverStartsThemAndTheirSpheresAfresh)
{
    const Ref<Camera> camera = MapCamera();
    Culling culling;
    culling.system->SetCullingCamera(camera);
    StepFrames(3);
    ASSERT_TRUE(culling.trunks->at(0)->isVisible);
    ASSERT_TRUE(culling.system->cullingGroup()->IsVisible(1));
    // Stepping frames may rebuild more than once, so the later check compares with this number
    // instead of a fixed one.
    const int clears = culling.owner->clears;

    // The same parsed trunks again, as a second map with the same profile hands them over.
    culling.system->SetGrassTrunkData(culling.trunks, culling.owner);
    for (const Ref<GrassTrunkData>& trunk : *culling.trunks)
    {
        EXPECT_FALSE(trunk->isVisible);
        EXPECT_EQ(trunk->currentDistanceIndex, 0);
    }
    // The group's own state must be reset along with the trunks. If a sphere still counted as
    // visible there, no change would be reported and its trunk would stay hidden.
    EXPECT_FALSE(culling.system->cullingGroup()->IsVisible(0));
    // The group reports the spheres visible again, so the grass is rebuilt with them.
    StepFrames(2);
    EXPECT_GT(culling.owner->clears, clears);
    EXPECT_TRUE(culling.trunks->at(0)->isVisible);
    // Earlier rebuilds are still in the list, so the check looks at the last two entries.
    EXPECT_THAT(std::vector(culling.owner->added.end() - 2, culling.owner->added.end()), ElementsAre(10.0f, 20.0f));
}

TEST(DefaultCullingGroupSystem, DoesNothingOnceItsGrassComponentIsGone)
{
    const Ref<Camera> camera = MapCamera();
    Culling culling;
    culling.system->SetCullingCamera(camera);
    StepFrames(3);
    ASSERT_GT(culling.owner->clears, 0);
    LogCapture log;
    // Destroys the owner component and leaves its scene object, so the culling system lives on and
    // still gets calls.
    DestroyImmediate(culling.owner);
    // A change that would rebuild, through an owner that reads empty now.
    culling.system->OnCullingGroupEventStateChange({0, false, true, 0, 0});
    EXPECT_NO_THROW(EXPECT_EQ(culling.system->OnUpdate(), 0));
    EXPECT_NO_THROW(culling.system->OnLateUpdate());
    // The scheduler's calls, which a destroyed owner does not stop, do nothing either.
    camera->transform()->setRotation(Quaternion::Euler({0, 180, 0}));
    // The half turn points the camera away from the trunks on +z, so visibility can change while
    // the owner is gone.
    StepFrames(3);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(DefaultCullingGroupSystem, DrawsEachTrunkSphereByItsVisibility)
{
    Culling culling;
    // Sets the flag directly on the shared trunk. Drawing reads it from there, so neither a camera
    // nor an event is needed.
    culling.trunks->at(1)->isVisible = true;
    culling.system->DrawGizmos();
    const std::vector<GizmoCommand>& drawn = Gizmos::commands();
    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_EQ(drawn[0].kind, GizmoCommand::Kind::WireSphere);
    EXPECT_EQ(drawn[0].color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(drawn[1].color, Color(0.0f, 1.0f, 0.0f, 0.5f));
    EXPECT_EQ(drawn[1].start, Vector3(0, 0, 20));
}

// With the camera at the origin, each trunk's z is its distance: 20, 50, 80 and 200 fall into
// bands 0, 1, 2 and 3.
TEST(DefaultCullingGroupSystem, BandsFollowTheGrassDistancesFromTheCamera)
{
    const Ref<Camera> camera = MapCamera();
    const auto grass = GrassObject(Profile({Trunk({0, 0, 20}, 1, 0, 1.0f), Trunk({0, 0, 50}, 1, 0, 1.0f),
                                            Trunk({0, 0, 80}, 1, 0, 1.0f), Trunk({0, 0, 200}, 1, 0, 1.0f)},
                                           {Vegetation("a")}));
    LogCapture log;
    grass->GetComponent<TerrainGenerateGrassInstancingSystem>()->OnAfterSceneLoaded(true);
    EXPECT_EQ(log.Count("GrassSystemInstancingBuffer new CullingGroup"), 1);
    StepFrames(2);
    std::vector<int> bands;
    for (const Ref<GrassTrunkData>& trunk : *grass->grassTrunkDataWithBoundingSphereArray())
    {
        bands.push_back(trunk->currentDistanceIndex);
        EXPECT_EQ(trunk->owner(), grass);
    }
    EXPECT_THAT(bands, ElementsAre(0, 1, 2, 3));
}

TEST(TerrainGenerateGrassInstancingSystem, HandsTheProfileOverAndHidesTheAuthoredGrassOutsideARunTimeScene)
{
    MapCamera();
    for (const bool isRuntimeScene : {true, false})
    {
        const auto profile = Profile({Trunk({0, 0, 10}, 4)}, {Vegetation("a")});
        const Ref<GrassSystemInstancingBuffer> grass = GrassObject(profile);
        const auto listener = grass->GetComponent<TerrainGenerateGrassInstancingSystem>();
        const Ref<SceneObject> root = SceneObject::Create("GrassRoot");
        const Ref<SceneObject> tuft = SceneObject::Create("Tuft");
        tuft->transform()->SetParent(root->transform());
        tuft->AddComponent<MeshRenderer>();
        // The null entry checks that an empty slot among the roots is skipped when grass is hidden
        // or shown.
        SetField(listener, "m_GrassRoots", std::vector<Ref<SceneObject>>{root, nullptr});
        EXPECT_EQ(listener->loadOrder(), 100);

        listener->OnAfterSceneLoaded(isRuntimeScene);
        EXPECT_EQ(grass->vegetationTypeCount(), 1);
        EXPECT_EQ(grass->grassTrunkDataWithBoundingSphereArray(), profile->data());
        // The child with the renderer is what gets hidden, so the test looks at the tuft and not
        // at its root.
        EXPECT_EQ(tuft->activeSelf(), isRuntimeScene);
        EXPECT_EQ(listener->isRuntimeScene(), isRuntimeScene);

        listener->setShowGrass(false);
        EXPECT_FALSE(root->activeSelf());
        EXPECT_TRUE(grass->enabled()); // The instanced grass draws on.
        listener->OnAfterSceneExport();
        EXPECT_TRUE(listener->grassRoots().empty());
        // Removes this round's grass so that the second round starts without it.
        DestroyImmediate(grass->sceneObject());
    }
}

TEST(TerrainGenerateGrassInstancingSystem, PassesTheCameraAndDoesNothingWithoutAProfileOrComponent)
{
    const Ref<Camera> camera = MapCamera();
    // This object has a listener but no grass component, so loading and passing a camera must both
    // leave it without a culling system.
    const auto lone = SceneObject::Create("Lone")->AddComponent<TerrainGenerateGrassInstancingSystem>();
    lone->profile = Profile({Trunk({0, 0, 10}, 1)}, {Vegetation("a")});
    lone->OnAfterSceneLoaded(true);
    lone->SetCullingGroupCamera(camera);
    EXPECT_FALSE(lone->GetComponent<DefaultCullingGroupSystem>());

    const auto grass = GrassObject(nullptr);
    grass->GetComponent<TerrainGenerateGrassInstancingSystem>()->OnAfterSceneLoaded(true);
    EXPECT_FALSE(grass->hasInitialized());

    const auto other = GrassObject(Profile({Trunk({0, 0, 10}, 1)}, {Vegetation("a")}), "Other");
    other->GetComponent<TerrainGenerateGrassInstancingSystem>()->OnAfterSceneLoaded(true);
    // Loading comes first because it sets up the culling system that the second camera is then
    // passed to.
    const auto second = MapCamera("Second");
    other->GetComponent<TerrainGenerateGrassInstancingSystem>()->SetCullingGroupCamera(second);
    EXPECT_EQ(other->GetComponent<DefaultCullingGroupSystem>()->targetCamera(), second);
}

TEST(TerrainGenerateGrassInstancingSystem, AFileThatEndsEarlyFailsTheListener)
{
    const auto grass = GrassObject(Profile({Trunk({0, 0, 10}, 3)}, {Vegetation("a")}));
    const auto listener = grass->GetComponent<TerrainGenerateGrassInstancingSystem>();
    Bytes bytes = listener->profile->boundingSphereData->bytes();
    // The fixture writes 2 bytes for the trunk count, 22 for the trunk and 31 for each child, so
    // three children make 113 bytes. Cutting one leaves the last child without its type byte.
    bytes.resize(bytes.size() - 1);
    listener->profile->boundingSphereData = New<TextAsset>(bytes);
    EXPECT_THROW(listener->OnAfterSceneLoaded(true), FormatError);
}

} // namespace

} // namespace Terrain::VegetationSystem::Tests
