/*
 * Turns small hand-made trunks into grass and checks how their matrices travel through the draw
 * lists to the camera. Some tests only load the trunks and set a trunk's distance band by hand,
 * which shows the sorting into lists on its own; others step frames, so that the culling finds the
 * bands and the rebuild follows from them. The tests of the list type fill, record, clear and
 * recycle lists without any grass. Set-up order matters: the camera comes first, then the grass
 * with its switches, then the load call that reads them. The list pool, safe mode, the current
 * quality level, the instancing support flag and the vegetation layer are static and shared
 * between tests.
 */
#include "Engine/DebugDrawing/ImmediateGui.h"
#include "Engine/Objects/EngineObject.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/SystemInfo.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/DefaultCullingGroupSystem.h"
#include "SceneSystem/Tests/TerrainSupport/GrassFixture.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Terrain::VegetationSystem::Tests
{

namespace
{

using namespace TestSupport;
using Palomir::SceneSystem::TerrainGlobals;
using Palomir::SceneSystem::TerrainSupport::TerrainQualityGlobalSettings;
using Palomir::SceneSystem::TerrainSupport::TerrainQualitySettings;
using testing::ElementsAre;

/// A grass component that has taken the trunks of the profile, without stepping a frame.
Ref<GrassSystemInstancingBuffer> Loaded(const std::vector<TrunkSpec>& trunks, std::vector<VegetationSettings> types)
{
    const Ref<GrassSystemInstancingBuffer> grass = GrassObject(Profile(trunks, std::move(types)));
    // The load hook is called by hand because no scene loader runs here. It works at once: callers
    // read the trunks, lists and camera of the grass straight after this returns.
    grass->GetComponent<Palomir::SceneSystem::TerrainSupport::TerrainGenerateGrassInstancingSystem>()
        ->OnAfterSceneLoaded(true);
    return grass;
}

/// The matrices that a rebuild puts into the list of that level and type with the trunk in that band.
int Added(GrassSystemInstancingBuffer& grass, GrassTrunkData& trunk, int band, int lod = -1, int type = 0)
{
    // The band is set by hand in place of the culling. The clear comes before the add because
    // lists accumulate: without it a second call would count the matrices of the first as well.
    trunk.currentDistanceIndex = band;
    grass.ClearBuffer();
    grass.AddBuffer(trunk);
    // Without an explicit level the band picks the list, capped at 2 because there are three
    // levels. An explicit level is for set-ups where a band writes into the list of an earlier
    // level.
    const int at = lod < 0 ? std::min(band, 2) : lod;
    return grass.lodInstancingCommandBuffer()[static_cast<size_t>(at)][static_cast<size_t>(type)]->instanceCount();
}

TEST(GrassSystemInstancingBuffer, ThinsEachLevelByItsSparseValueAndDrawsNothingBeyondTheLastBand)
{
    MapCamera();
    const auto grass = Loaded({Trunk({0, 0, 10}, 20)}, {Vegetation("a")});
    GrassTrunkData& trunk = *grass->grassTrunkDataWithBoundingSphereArray()->at(0);
    // A value n leaves out the children whose index is a multiple of n, and 0 leaves out none. Of
    // 20 children, 10 drops 0 and 10 and keeps 18; 5 drops 0, 5, 10 and 15 and keeps 16.
    EXPECT_THAT(grass->lodSparse(), ElementsAre(0, 10, 5));
    EXPECT_EQ(Added(*grass, trunk, 0), 20);
    EXPECT_EQ(Added(*grass, trunk, 1), 18);
    EXPECT_EQ(Added(*grass, trunk, 2), 16);
    // Child 0 of every level with a sparse value is left out, and so are the other multiples.
    const auto& level2 = *grass->lodInstancingCommandBuffer()[2][0]->instancingBufferList[0];
    // Kept children are packed without gaps. With a value of 5 the slots 0 to 3 hold children 1 to
    // 4, child 5 is dropped, and slot 4 holds child 6.
    EXPECT_EQ(level2.matrix4x4Array()[0], trunk.grassMatrix()[1]);
    EXPECT_EQ(level2.matrix4x4Array()[3], trunk.grassMatrix()[4]);
    EXPECT_EQ(level2.matrix4x4Array()[4], trunk.grassMatrix()[6]);
    // Band 3 lies past the third distance and has no list of its own, so each list is checked in
    // case the matrices landed in another one.
    trunk.currentDistanceIndex = 3;
    grass->ClearBuffer();
    grass->AddBuffer(trunk);
    for (const Ref<InstancingCommandBuffer>& list : grass->instancingCommandBuffers())
    {
        EXPECT_EQ(list->instanceCount(), 0);
    }
}

TEST(GrassSystemInstancingBuffer, QualityLevelsMeetTheSparseValuesAndScaleTheDistances)
{
    MapCamera();
    const auto grass = Loaded({Trunk({0, 0, 10}, 20)}, {Vegetation("a")});
    GrassTrunkData& trunk = *grass->grassTrunkDataWithBoundingSphereArray()->at(0);
    struct Case
    {
        int levelSparse2;
        int kept;
    };
    // The stronger thinning wins; 0 states no preference.
    for (const Case& each : {Case{4, 15}, Case{20, 18}, Case{0, 18}})
    {
        // The level's value competes with the component's own 10 for the second level. 4 against
        // 10 gives 4, which drops 0, 4, 8, 12 and 16 and keeps 15; 20 against 10 gives 10, and 0
        // leaves 10 in force, so both keep 18.
        const auto level = New<TerrainQualitySettings>();
        level->vegetationLodSparse2 = each.levelSparse2;
        level->vegetationCullGroupDistanceScale = 0.5f;
        TerrainQualityGlobalSettings::setCurrentSetting(level);
        TerrainQualityGlobalSettings::ApplyChanges(TerrainQualityGlobalSettings::Mode::TemperatureSettings);
        EXPECT_EQ(Added(*grass, trunk, 1), each.kept) << each.levelSparse2;
        // Half of the default distances 30, 60 and 90. The scale is applied to those afresh on
        // each pass, since a scale that built up over the three cases would shrink them further.
        EXPECT_THAT(grass->runtimeDistances(), ElementsAre(15.0f, 30.0f, 45.0f));
        // The culling system holds thinning values too, and they have to follow the grass after a
        // quality change.
        EXPECT_EQ(grass->cullingGroupSystem()->lodSparse(), grass->lodSparse());
    }
    // The smaller value thins more, as it has more multiples, so it wins; a 0 on either side
    // yields the other value.
    EXPECT_EQ(GrassSystemInstancingBuffer::GetSparse(3, 7), 3);
    EXPECT_EQ(GrassSystemInstancingBuffer::GetSparse(0, 7), 7);
    EXPECT_EQ(GrassSystemInstancingBuffer::GetSparse(3, 0), 3);
}

TEST(GrassSystemInstancingBuffer, EditingAidsRebuildTheDistancesAndNumberTheGridCells)
{
    MapCamera();
    const auto grass = Loaded({Trunk({0, 0, 10}, 2)}, {Vegetation("a")});
    const auto level = New<TerrainQualitySettings>();
    level->vegetationCullGroupDistanceScale = 2.0f;
    TerrainQualityGlobalSettings::setCurrentSetting(level);
    grass->lodDistance1 = 1.0f;
    grass->lodDistance3 = 100.0f;
    grass->UpdateLodDistance();
    // The small first distance is written back to the field itself as 0, so its scaled value is 0
    // too. The others are doubled: 60 becomes 120 and 100 becomes 200.
    EXPECT_FLOAT_EQ(grass->lodDistance1, 0.0f);
    EXPECT_THAT(grass->runtimeDistances(), ElementsAre(0.0f, 120.0f, 200.0f));

    EXPECT_EQ(grass->ToGridIndex({35, 0, 25}), 0); // No grid size: every term is 0.
    SetField(grass, "m_GridSize", 10);
    SetField(grass, "m_GridZCount", 4);
    // The cell is the x step plus the z step times the z count: 35.9 / 10 gives 3, 25 / 10 gives
    // 2, and 3 + 2 * 4 is 11.
    EXPECT_EQ(grass->ToGridIndex({35.9f, 0, 25}), 3 + 2 * 4);
    // -15 / 10 is cut towards zero to -1, where rounding down would give -2. Positions left of the
    // origin can therefore yield a negative index, which callers must expect.
    EXPECT_EQ(grass->ToGridIndex({-15, 0, 5}), -1);
}

TEST(GrassSystemInstancingBuffer, BuildsOneListPerLevelAndTypeAttachedByTheQueueTag)
{
    const Ref<Camera> camera = MapCamera();
    const auto grass =
        Loaded({Trunk({0, 0, 10}, 2)}, {Vegetation("a"), Vegetation("b", 3, "Transparent"), Vegetation("c", 3, "")});
    EXPECT_EQ(grass->targetCamera(), camera);
    EXPECT_EQ(grass->vegetationTypeCount(), 3);
    // Three levels times three types, with no sharing because these levels are complete.
    ASSERT_EQ(grass->instancingCommandBuffers().size(), 9U);
    int previousOrder = 0;
    for (const Ref<InstancingCommandBuffer>& list : grass->instancingCommandBuffers())
    {
        // The flat array is sorted by command order. Equal orders may stand side by side, so only
        // a step down fails.
        EXPECT_GE(list->commandOrder, previousOrder);
        previousOrder = list->commandOrder;
    }
    const InstancingCommandBufferTable& table = grass->lodInstancingCommandBuffer();
    // The name is compared exactly, including the leading space and the uneven spacing round the
    // colons.
    EXPECT_EQ(table[1][1]->commandBuffer->name, " vegetationType : 1 lod: 1");
    EXPECT_EQ(table[2][0]->instanceMesh->name(), "aMesh2");
    // The table is indexed by level first and type second. The queue tag moves the second type to
    // the alpha event at every level, which gives 3 buffers there and leaves 2 types times 3
    // levels, or 6, at the opaque event.
    EXPECT_EQ(table[0][1]->cameraEvent, CameraEvent::AfterForwardAlpha);
    EXPECT_EQ(table[0][0]->cameraEvent, CameraEvent::AfterForwardOpaque);
    EXPECT_EQ(table[0][2]->cameraEvent, CameraEvent::AfterForwardOpaque);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterForwardAlpha).size(), 3U);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterForwardOpaque).size(), 6U);
    EXPECT_TRUE(grass->hasAttachCommandBufferToTargetCamera());
}

TEST(GrassSystemInstancingBuffer, ALevelWithoutMaterialFallsBackToTheLevelBefore)
{
    MapCamera();
    VegetationSettings partial = Vegetation("a");
    partial.lodSettings[1].instanceMaterial = nullptr;
    VegetationSettings shortType = Vegetation("b", 2);
    shortType.lodSettings[1].instanceMesh = nullptr;
    const auto grass = Loaded({Trunk({0, 0, 10}, 20)}, {partial, shortType});
    ASSERT_TRUE(grass->enabled());
    const InstancingCommandBufferTable& table = grass->lodInstancingCommandBuffer();
    EXPECT_EQ(table[1][0], table[0][0]);
    // The gap carries on: only level 1 lost its material, yet level 2 shares the list of level 0
    // as well.
    EXPECT_EQ(table[2][0], table[0][0]);
    EXPECT_EQ(table[1][1], table[0][1]);
    EXPECT_FALSE(table[2][1]); // The short type has no list beyond its own levels.
    // A shared list is entered once, so the five filled places in the table come down to one list
    // per type.
    EXPECT_EQ(grass->instancingCommandBuffers().size(), 2U);

    GrassTrunkData& trunk = *grass->grassTrunkDataWithBoundingSphereArray()->at(0);
    // The thinning goes by the trunk's band and not by the list it ends up in: level 0's list gets
    // 18 matrices for band 1 and 16 for band 2.
    EXPECT_EQ(Added(*grass, trunk, 1, 0), 18);
    EXPECT_EQ(Added(*grass, trunk, 2, 0), 16);
}

TEST(GrassSystemInstancingBuffer, SkipsChildrenWhoseTypeHasNoListThere)
{
    MapCamera();
    TrunkSpec trunk = Trunk({0, 0, 10}, 4);
    // The four children take four different ways: child 0 has a full type, child 1 a type that
    // ends early, and children 2 and 3 carry indices past the two types that exist, which must not
    // be used to look into the table.
    trunk.children[1].type = 1; // A short type without a level 2.
    trunk.children[2].type = 7; // No such type.
    trunk.children[3].type = 255;
    VegetationSettings shortType = Vegetation("b", 2);
    shortType.lodSettings[1].instanceMaterial = nullptr;
    const auto grass = Loaded({trunk}, {Vegetation("a"), shortType});
    ASSERT_TRUE(grass->enabled());
    GrassTrunkData& data = *grass->grassTrunkDataWithBoundingSphereArray()->at(0);
    grass->lodSparse1 = 0;
    EXPECT_EQ(Added(*grass, data, 0, 0, 0), 1);
    EXPECT_EQ(grass->lodInstancingCommandBuffer()[0][1]->instanceCount(), 1);
    data.currentDistanceIndex = 2;
    // Child 0 is a multiple of every value, so the default 5 would drop the one child that is
    // expected at level 2. The field takes effect only once UpdateLodSparse has run.
    grass->lodSparse3 = 0;
    grass->UpdateLodSparse();
    grass->ClearBuffer();
    grass->AddBuffer(data);
    // Only child 0 is left: the place for type 1 at level 2 is null, and the add has to pass over
    // it.
    EXPECT_EQ(grass->lodInstancingCommandBuffer()[2][0]->instanceCount(), 1);
}

TEST(GrassSystemInstancingBuffer, ASetUpThatCannotBeBuiltDisablesTheComponentAndIsLogged)
{
    MapCamera();
    VegetationSettings noFirst = Vegetation("a");
    noFirst.lodSettings[0].instanceMesh = nullptr;
    struct Case
    {
        std::string what;
        std::vector<VegetationSettings> types;
        bool withJob;
    };
    for (const Case& each : {Case{"fewer complete levels", {Vegetation("a", 2)}, false},
                             Case{"no first level", {noFirst}, false}, Case{"job culling", {Vegetation("a")}, true}})
    {
        // A fresh capture for each case, so that the count of one line below belongs to that case
        // alone.
        LogCapture log;
        const Ref<GrassSystemInstancingBuffer> grass = GrassObject(Profile({Trunk({0, 0, 10}, 3)}, each.types));
        // Has to be set before the load call, which chooses the culling.
        grass->cullWithJobSystem = each.withJob;
        grass->GetComponent<Palomir::SceneSystem::TerrainSupport::TerrainGenerateGrassInstancingSystem>()
            ->OnAfterSceneLoaded(true);
        EXPECT_FALSE(grass->enabled()) << each.what;
        ASSERT_EQ(log.lines().size(), 1U) << each.what;
        EXPECT_EQ(log.lines()[0].type, LogType::Exception) << each.what;
        // Takes the disabled grass out of the scene before the next case builds its own.
        DestroyImmediate(grass->sceneObject());
    }
}

TEST(GrassSystemInstancingBuffer, AnEmptyTrunkArrayLeavesItUntouched)
{
    MapCamera();
    const auto grass = Loaded({}, {Vegetation("a")});
    // No trunks is a valid state and not a failure: the load stops before it looks up a camera,
    // builds lists or starts the culling.
    EXPECT_FALSE(grass->hasInitialized());
    EXPECT_FALSE(grass->targetCamera());
    EXPECT_TRUE(grass->instancingCommandBuffers().empty());
    EXPECT_FALSE(grass->cullingGroupSystem());
}

TEST(InstancingCommandBuffer, ChainsBuffersOf1020AndAClearKeepsThem)
{
    const auto list = InstancingCommandBuffer::Get(New<Mesh>(), GrassMaterial("m"), 0, "list");
    // One matrix more than the first array holds. Arrays start at 255 and double when full, to 510
    // and then to 1020, which is the limit for one buffer.
    for (int i = 0; i < 256; ++i)
    {
        list->AddMatrix4x4(Matrix4x4::Translate({static_cast<float>(i), 0, 0}));
    }
    EXPECT_EQ(list->instancingBufferList[0]->matrix4x4Array().size(), 510U);
    // Brings the total to 1021. The first buffer is full at 1020, so the last matrix opens a
    // second buffer, whose array starts at 255 again.
    for (int i = 256; i < 1021; ++i)
    {
        list->AddMatrix4x4(Matrix4x4::Translate({static_cast<float>(i), 0, 0}));
    }
    ASSERT_EQ(list->instancingBufferList.size(), 2U);
    EXPECT_EQ(list->instancingBufferList[0]->instanceCount(), 1020);
    EXPECT_EQ(list->instancingBufferList[0]->matrix4x4Array().size(), 1020U);
    EXPECT_EQ(list->instancingBufferList[1]->instanceCount(), 1);
    EXPECT_EQ(list->instancingBufferList[1]->matrix4x4Array().size(), 255U);
    EXPECT_EQ(list->instancingBufferList[1]->matrix4x4Array()[0], Matrix4x4::Translate({1020, 0, 0}));

    // Records one draw per buffer, here 1020 and 1 instances, because a single draw takes no more
    // than one buffer.
    list->CommandBufferDrawMeshInstanced();
    ASSERT_EQ(list->commandBuffer->commands().size(), 2U);
    EXPECT_EQ(list->commandBuffer->commands()[0].count, 1020);
    EXPECT_EQ(list->commandBuffer->commands()[1].count, 1);
    EXPECT_EQ(list->commandBufferDrawMeshInstancedCount, 2);

    // Resets the counts and the recorded commands but keeps the chain, so the next rebuild can
    // fill the same buffers.
    list->Clear();
    EXPECT_EQ(list->instancingBufferList.size(), 2U);
    EXPECT_EQ(list->instanceCount(), 0);
    EXPECT_TRUE(list->commandBuffer->commands().empty());

    const auto buffer = New<InstancingBuffer>();
    for (int i = 0; i < InstancingBuffer::maxInstanceCount; ++i)
    {
        ASSERT_TRUE(buffer->AddMatrix4x4(Matrix4x4::identity));
    }
    // A full buffer answers false and leaves its count alone. Both ways of adding follow this, so
    // the caller has to check the result and go on in another buffer.
    EXPECT_FALSE(buffer->AddMatrix4x4(Matrix4x4::identity));
    EXPECT_FALSE(buffer->AddVegetationTransfrom({}));
    EXPECT_EQ(buffer->instanceCount(), 1020);
}

TEST(InstancingCommandBuffer, ARecordedDrawKeepsWhatItRecordedUntilTheListIsCleared)
{
    const auto list = InstancingCommandBuffer::Get(New<Mesh>(), GrassMaterial("m"), 0, "list");
    const auto at = [](int x) { return Matrix4x4::Translate({static_cast<float>(x), 0, 0}); };
    for (int i = 0; i < 3; ++i)
    {
        list->AddMatrix4x4(at(i));
    }
    list->CommandBufferDrawMeshInstanced();
    ASSERT_EQ(list->commandBuffer->commands().size(), 1U);
    EXPECT_THAT(list->commandBuffer->commands()[0].instanceMatrices(), ElementsAre(at(0), at(1), at(2)));

    // Written again without a clear, in place and through the slots of a walk: the recorded draw is left as it was.
    list->instancingBufferList[0]->setInstanceCount(0);
    // The count was set back to 0 without a clear, so this goes into slot 0, which the recorded
    // draw still shows as at(0). The buffer must not write into the memory that the draw refers
    // to.
    list->AddMatrix4x4(at(7));
    // The free slots begin after the counted ones, so index 0 here is slot 1 of the buffer.
    // Writing there does not count the matrix; FillSlots does that afterwards.
    list->FreeSlots()[0] = at(8);
    list->FillSlots(1);
    EXPECT_THAT(list->commandBuffer->commands()[0].instanceMatrices(), ElementsAre(at(0), at(1), at(2)));
    EXPECT_THAT(std::span(list->instancingBufferList[0]->matrix4x4Array()).first(2), ElementsAre(at(7), at(8)));

    // A clear lets the next recording show the new matrices, and the buffer writes its own array again.
    list->Clear();
    // Remembered after the clear, when no recorded draw refers to the matrices, to show further
    // down that later rebuilds return to this same array.
    const Matrix4x4* array = list->instancingBufferList[0]->matrix4x4Array().data();
    list->CommandBufferDrawMeshInstanced();
    // An empty buffer records no draw at all, not a draw of 0 instances.
    EXPECT_TRUE(list->commandBuffer->commands().empty());
    list->Clear();
    list->AddMatrix4x4(at(5));
    list->CommandBufferDrawMeshInstanced();
    ASSERT_EQ(list->commandBuffer->commands().size(), 1U);
    EXPECT_THAT(list->commandBuffer->commands()[0].instanceMatrices(), ElementsAre(at(5)));
    list->Clear();
    list->AddMatrix4x4(at(6));
    EXPECT_EQ(list->instancingBufferList[0]->matrix4x4Array().data(), array);

    // Something that keeps the last recording, as a camera keeps the draws it executed, costs the buffer one spare
    // array: once warm, rebuilding and recording again allocate nothing, and each recording shows its own matrices.
    std::vector<RenderCommand> held;
    for (int round = 0; round < 6; ++round)
    {
        if (round > 0)
        {
            // What is held from the round before must be whole right up to the next rebuild.
            EXPECT_THAT(held[0].instanceMatrices(), ElementsAre(at(round - 1), at(round)));
        }
        // Counting starts after the check above and is read before the checks below, because the
        // matchers may allocate themselves.
        const AllocationCounter allocations;
        list->Clear();
        list->AddMatrix4x4(at(round));
        list->AddMatrix4x4(at(round + 1));
        list->CommandBufferDrawMeshInstanced();
        // The old recording is let go only here, after the new one is written. During a rebuild
        // one array is therefore still in use and the buffer needs a second, so the two can take
        // turns.
        held = list->commandBuffer->commands();
        const size_t allocated = allocations.count();
        ASSERT_EQ(held.size(), 1U);
        EXPECT_THAT(held[0].instanceMatrices(), ElementsAre(at(round), at(round + 1)));
        // Rounds 0 to 2 may allocate while the arrays and the held vector reach their size; rounds
        // 3 to 5 must not.
        if (round > 2)
        {
            EXPECT_EQ(allocated, 0U) << "round " << round;
        }
    }
}

TEST(InstancingCommandBuffer, ACompactInstanceTurnsOnlyAboutTheVerticalAxis)
{
    const auto buffer = New<InstancingBuffer>();
    // The turns about x and z are given on purpose and must have no effect. Only the 90 degrees
    // about y count: they take forward from +z to +x, and the scale of 2 makes it (2, 0, 0).
    ASSERT_TRUE(buffer->AddVegetationTransfrom(
        {.x = 1, .y = 2, .z = 3, .scale = 2, .rotationX = 45, .rotationY = 90, .rotationZ = 30, .vegetationType = 0}));
    const Matrix4x4& matrix = buffer->matrix4x4Array()[0];
    EXPECT_EQ(matrix.GetColumn(3), Vector4(1, 2, 3, 1));
    const Vector3 forward = matrix.MultiplyVector({0, 0, 1});
    EXPECT_NEAR(forward.x, 2.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    // Up keeps its full length of 2 along y; a tilt of 45 or 30 degrees would shorten it.
    EXPECT_NEAR(matrix.MultiplyVector({0, 1, 0}).y, 2.0f, 1e-5f);
}

TEST(InstancingCommandBuffer, ListsComeBackFromThePoolAndSafeModeStopsDeadOnes)
{
    const auto mesh = New<Mesh>();
    const auto list = InstancingCommandBuffer::Get(mesh, GrassMaterial("m"), 1, "first");
    list->AddMatrix4x4(Matrix4x4::identity);
    list->Recycle();
    EXPECT_TRUE(list->isDead());
    EXPECT_FALSE(list->instanceMesh);
    // An absolute count, which holds only if the pool is empty when the test starts.
    EXPECT_EQ(InstancingCommandBuffer::pooledCount(), 1);

    InstancingCommandBuffer::setSafeMode(true);
    LogCapture log;
    list->AddMatrix4x4(Matrix4x4::identity);
    list->CommandBufferDrawMeshInstanced();
    list->CommandBufferDrawMeshInstanced();
    EXPECT_TRUE(list->commandBuffer->commands().empty());
    // Three calls on the dead list leave a single message, so a list that is used in every frame
    // does not flood the log.
    EXPECT_THAT(log.errors(), ElementsAre("InstancingCommandBuffer is Dead"));

    const Ref<Material> material = GrassMaterial("again");
    // The pool hands back the very same object, now alive and under its new name. A reference kept
    // after Recycle can therefore end up pointing at a list that belongs to someone else.
    EXPECT_EQ(InstancingCommandBuffer::Get(mesh, material, 2, "second"), list);
    EXPECT_EQ(InstancingCommandBuffer::pooledCount(), 0);
    EXPECT_FALSE(list->isDead());
    EXPECT_EQ(list->commandBuffer->name, "second");
    list->CommandBufferDrawMeshInstanced();
    EXPECT_EQ(list->commandBuffer->commands().size(), 1U);

    // Drops the message about the dead list, so that the count below sees only the missing asset.
    log.Clear();
    list->Clear();
    list->instanceMaterial = nullptr;
    list->AddMatrix4x4(Matrix4x4::identity);
    list->CommandBufferDrawMeshInstanced();
    EXPECT_TRUE(list->commandBuffer->commands().empty());
    ASSERT_EQ(log.errors().size(), 1U);
    EXPECT_THAT(log.errors()[0], testing::StartsWith("InstancingCommandBuffer missing asset "));
    // A list that lost its material is marked dead by safe mode after one message, and later calls
    // stop there.
    EXPECT_TRUE(list->isDead());
    // Safe mode is static and would otherwise stay on for the tests that follow.
    InstancingCommandBuffer::setSafeMode(false);
}

/// A camera, and grass whose one trunk of 30 children stands 10 units in front of it.
struct VisibleGrass
{
    VisibleGrass(bool commandBuffers, bool instanced)
    {
        // The camera has to exist before the grass loads, because the load looks up its target
        // camera and attaches the lists to it.
        camera = MapCamera();
        grass = GrassObject(Profile({Trunk({0, 0, 10}, 30)}, {Vegetation("a")}));
        // Both switches are set before the load call, which already attaches the command buffers.
        grass->renderWithCommandBufferToTargetCamera = commandBuffers;
        grass->renderWithInstancingAPI = instanced;
        grass->GetComponent<Palomir::SceneSystem::TerrainSupport::TerrainGenerateGrassInstancingSystem>()
            ->OnAfterSceneLoaded(true);
        // The first frames start the culling system, see the trunk and rebuild.
        StepFrames(3);
    }

    Ref<Camera> camera;
    Ref<GrassSystemInstancingBuffer> grass;
};

TEST(GrassSystemInstancingBuffer, TheLastRebuildIsDrawnInEveryFrameOnBothPaths)
{
    TerrainGlobals::vegetationLayer = 9;
    for (const bool commandBuffers : {true, false})
    {
        VisibleGrass scene(commandBuffers, true);
        // Nothing moves in these frames, so there is no band change to rebuild for. The 30
        // matrices must come from the last rebuild each time.
        for (int frame = 0; frame < 3; ++frame)
        {
            EXPECT_THAT(InstancedDraws(*scene.camera), ElementsAre(30)) << commandBuffers << frame;
            StepFrame();
        }
        const auto& commands = scene.camera->executedCommands();
        const auto draw = std::ranges::find(commands, RenderCommandKind::DrawMeshInstanced, &RenderCommand::kind);
        ASSERT_NE(draw, commands.end());
        EXPECT_EQ(draw->pass, -1);
        if (!commandBuffers)
        {
            // Layer, shadows and property block are arguments of the direct draw, so they are
            // checked on that path only.
            EXPECT_EQ(draw->layer, 9);
            EXPECT_FALSE(draw->castShadows);
            EXPECT_FALSE(draw->receiveShadows);
            EXPECT_EQ(draw->properties, InstancingCommandBuffer::emptyMaterialPropertyBlock());
            // Still 1 after several drawn frames: the counter covers one frame and does not add
            // up.
            EXPECT_EQ(scene.grass->lodInstancingCommandBuffer()[0][0]->graphicsDrawMeshInstancedCount, 1);
        }
        // Both go, so that the second path does not meet an old main camera or grass that still
        // draws.
        DestroyImmediate(scene.grass->sceneObject());
        DestroyImmediate(scene.camera->sceneObject());
    }
}

TEST(GrassSystemInstancingBuffer, WithoutInstancingEachMatrixIsItsOwnDraw)
{
    for (const bool commandBuffers : {true, false})
    {
        VisibleGrass scene(commandBuffers, false);
        StepFrame();
        const auto draws =
            std::ranges::count(scene.camera->executedCommands(), RenderCommandKind::DrawMesh, &RenderCommand::kind);
        // One draw per child on both paths, and no instanced draw beside them.
        EXPECT_EQ(draws, 30) << commandBuffers;
        EXPECT_TRUE(InstancedDraws(*scene.camera).empty());
        DestroyImmediate(scene.grass->sceneObject());
        DestroyImmediate(scene.camera->sceneObject());
    }
}

TEST(GrassSystemInstancingBuffer, ADeviceWithoutInstancingFallsBackAndSaysSo)
{
    SystemInfo::supportsInstancing = false;
    LogCapture log;
    const auto grass = SceneObject::Create("Grass")->AddComponent<GrassSystemInstancingBuffer>();
    // Restored straight after the component was added. The support flag is read at that moment,
    // and the fallback stays in the component's own switch.
    SystemInfo::supportsInstancing = true;
    EXPECT_FALSE(grass->renderWithInstancingAPI);
    EXPECT_THAT(
        log.errors(),
        ElementsAre("GrassSystemInstancingBuffer Device do not support Instancing fallback to non-Instancing API"));
}

TEST(GrassSystemInstancingBuffer, DisablingDetachesAndReenablingShowsGrassAtTheNextRebuild)
{
    VisibleGrass scene(true, true);
    scene.grass->setEnabled(false);
    EXPECT_FALSE(scene.grass->hasAttachCommandBufferToTargetCamera());
    EXPECT_TRUE(scene.camera->GetCommandBuffers(CameraEvent::AfterForwardOpaque).empty());
    StepFrame();
    EXPECT_TRUE(InstancedDraws(*scene.camera).empty());

    scene.grass->setEnabled(true);
    // Dirty alone does not rebuild. The trunk's band and visibility are as before, so the culling
    // reports no change and the lists stay empty.
    EXPECT_TRUE(scene.grass->isDirty());
    EXPECT_EQ(scene.camera->GetCommandBuffers(CameraEvent::AfterForwardOpaque).size(), 3U);
    StepFrame();
    EXPECT_TRUE(InstancedDraws(*scene.camera).empty()); // Attached again, but nothing recorded yet.

    // The trunk leaves the view and comes back: a rebuild.
    scene.camera->transform()->setRotation(Quaternion::Euler({0, 180, 0}));
    // Two frames for each turn: the culling sees the change in one frame and the grass acts on it
    // in the next.
    StepFrames(2);
    scene.camera->transform()->setRotation(Quaternion::identity);
    StepFrames(2);
    EXPECT_THAT(InstancedDraws(*scene.camera), ElementsAre(30));
}

TEST(GrassSystemInstancingBuffer, DestroyingGivesTheListsBackAndStopsTheCulling)
{
    VisibleGrass scene(true, true);
    // Taken before the destruction, as the grass can no longer be asked for it afterwards.
    const Ref<ICullingGroupSystem> culling = scene.grass->cullingGroupSystem();
    const int pooled = InstancingCommandBuffer::pooledCount();
    // Destroys the component only, not its scene object. The culling system beside it lives on and
    // has to be switched off by the grass.
    DestroyImmediate(scene.grass);
    // Measured against the count before, since the pool may hold lists of other tests. One type at
    // three levels gives back 3.
    EXPECT_EQ(InstancingCommandBuffer::pooledCount(), pooled + 3);
    EXPECT_TRUE(scene.camera->GetCommandBuffers(CameraEvent::AfterForwardOpaque).empty());
    ASSERT_TRUE(culling);
    EXPECT_FALSE(culling->enabled());
    StepFrame();
    EXPECT_TRUE(InstancedDraws(*scene.camera).empty());
}

std::vector<GuiCommand> Drawn(GuiCommand::Kind kind)
{
    // Keeps the order of drawing, so boxes and toggles can be addressed by index within their kind
    // although the panel mixes them.
    std::vector<GuiCommand> drawn;
    std::ranges::copy_if(ImmediateGui::commands(), std::back_inserter(drawn),
                         [&](const GuiCommand& each) { return each.kind == kind; });
    return drawn;
}

TEST(GrassSystemInstancingBuffer, TheDebugPanelShowsTheListsAndSwitchesTheCulling)
{
    VisibleGrass scene(true, true);
    scene.grass->showGUI = true;
    StepFrame();
    const std::vector<GuiCommand> boxes = Drawn(GuiCommand::Kind::Box);
    // The title, one box for each of the three levels, and three lines of totals.
    ASSERT_EQ(boxes.size(), 7U);
    EXPECT_EQ(boxes[0].text, "Grass");
    EXPECT_EQ(boxes[0].rect, Rect(0, 200, 200, 32));
    EXPECT_EQ(boxes[1].text, "LOD0 :  30 ");
    // Rows are 32 high and start at 200. The title and the two toggles come first, so the first
    // level stands at 200 + 3 * 32 = 296.
    EXPECT_EQ(boxes[1].rect, Rect(0, 296, 300, 32));
    EXPECT_EQ(boxes[3].text, "LOD2 :  0 ");
    // 30 instances fit in one buffer, hence one recorded draw. The direct count is 0 because this
    // scene draws through command buffers.
    EXPECT_EQ(boxes[4].text, "InstanceCount=30, DC cmd=1 gl=0");
    EXPECT_EQ(boxes[5].text, "CullGroupSphereCount=1");
    // Counts the lists, empty ones included, and not the draws.
    EXPECT_EQ(boxes[6].text, "CommandCount=3, Dirty=True");
    const std::vector<GuiCommand> toggles = Drawn(GuiCommand::Kind::Toggle);
    ASSERT_EQ(toggles.size(), 2U);
    EXPECT_EQ(toggles[0].text, "cullWithJobSystem");
    EXPECT_EQ(toggles[0].rect, Rect(0, 232, 300, 32));
    EXPECT_EQ(toggles[1].text, "renderWithInstancingAPI");
    EXPECT_EQ(toggles[1].rect, Rect(0, 264, 300, 32));

    // Switching to the job culling that does not exist takes the default one away for good.
    ImmediateGui::SetAnswer(GuiCommand::Kind::Toggle, 0, 1.0f);
    StepFrame();
    // The prepared answer would otherwise be given again in the next frame.
    ImmediateGui::ClearAnswers();
    EXPECT_TRUE(scene.grass->cullWithJobSystem);
    EXPECT_FALSE(scene.grass->cullingGroupSystem());
    EXPECT_FALSE(scene.grass->GetComponent<DefaultCullingGroupSystem>());
    // With no culling left to update it, the trunk must be marked as not visible, or it would go
    // on being drawn from its last state.
    EXPECT_FALSE(scene.grass->grassTrunkDataWithBoundingSphereArray()->at(0)->isVisible);
    StepFrames(2);
    EXPECT_TRUE(InstancedDraws(*scene.camera).empty());

    // And back: a new default system culls the trunks again.
    ImmediateGui::SetAnswer(GuiCommand::Kind::Toggle, 0, 0.0f);
    StepFrame();
    ImmediateGui::ClearAnswers();
    ASSERT_TRUE(scene.grass->cullingGroupSystem());
    // As many frames as the first start took: the new system has to start, see the trunk and cause
    // a rebuild.
    StepFrames(3);
    EXPECT_THAT(InstancedDraws(*scene.camera), ElementsAre(30));
}

} // namespace

} // namespace Terrain::VegetationSystem::Tests
