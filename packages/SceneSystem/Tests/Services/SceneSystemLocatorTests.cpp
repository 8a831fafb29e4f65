/*
 * Checks how the scene services are registered, replaced and released, and what the default and
 * hotfix services answer. SceneSystemLocator holds its state statically, so each test begins with
 * whatever services are installed and sets up the ones it needs. The doubles count calls to
 * Release and to the gizmo drawing, which is how the tests see who lets go of what. Map behaviours
 * register themselves once started, so creating or destroying one changes which map is main.
 */
#include "Base/Errors.h"
#include "SceneSystem/Runtime/Behaviour/PmrRuntimeSceneMapBehaviour.h"
#include "SceneSystem/Runtime/Services/EmptyMapManagerService.h"
#include "SceneSystem/Runtime/Services/HotfixMapManagerService.h"
#include "SceneSystem/Runtime/Services/HotfixMapWarriorService.h"
#include "SceneSystem/Runtime/Services/SESceneEditorLocator.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettings.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

/// Counts its releases.
class CountingMapManager final : public AbstractHotfixMapManagerService
{
public:
    // Separates a released manager from one merely dropped from its slot, since the test keeps its
    // own reference and can read the count later.
    int releases = 0;
    bool DetectGroundHeight(float, float, HeightChunkMap&) override { return false; }
    void Release() override { ++releases; }
};

/// A flat height map of one height that counts its releases.
class FlatHeightMap final : public IHeightMap
{
public:
    std::int32_t width() const override { return 4; }
    std::int32_t height() const override { return 4; }
    float gizmosDepthScale() const override { return 1.0f; }
    void setGizmosDepthScale(float) override {}
    bool Get(std::int32_t, std::int32_t, HeightChunkMap&) override { return true; }
    // The record is filled before the range is judged, so a caller gets a sample even when the
    // answer is false. For (2.0, 3.0) it holds posX 2, posZ 3 and height 7.5; any negative x
    // returns false.
    bool GetBilinear(float x, float z, HeightChunkMap& record) override
    {
        record = {.posX = static_cast<std::int32_t>(x), .posZ = static_cast<std::int32_t>(z), .height = 7.5f};
        return x >= 0.0f;
    }
    bool IsVaild(std::int32_t, std::int32_t) override { return true; }
    void ReadFrom(const ASNodeInfoList&) override {}
    void WriteToFile(const std::string&) override {}
    void Release() override { ++releases; }
    void OnDrawGizmos(const Ref<Transform>&) override { ++drawings; }

    int releases = 0;
    int drawings = 0;
};

// Creates a scene object with a map behaviour on it and steps one frame so that it is registered
// before the caller looks.
Ref<PmrRuntimeSceneMapBehaviour> StartMap(std::string name)
{
    const Ref<PmrRuntimeSceneMapBehaviour> map =
        SceneObject::Create(std::move(name))->AddComponent<PmrRuntimeSceneMapBehaviour>();
    StepFrame();
    return map;
}

TEST(SceneSystemLocator, TheMapStartedLastIsMainAndTheOneBeforeTakesOverWhenItGoes)
{
    // States the starting condition: the size checks below hold only if no map is registered yet.
    EXPECT_FALSE(SceneSystemLocator::GetMainRuntimeSceneMapBehaviour());
    const Ref<PmrRuntimeSceneMapBehaviour> first = StartMap("First");
    const Ref<PmrRuntimeSceneMapBehaviour> second = StartMap("Second");
    EXPECT_EQ(SceneSystemLocator::GetMainRuntimeSceneMapBehaviour(), second);
    EXPECT_EQ(SceneSystemLocator::loadedRuntimeSceneMapBehaviour().size(), 2u);

    // Destroy takes effect with the following frame step, unlike DestroyImmediate below, after
    // which the registry is checked at once.
    Destroy(second->sceneObject());
    StepFrame();
    EXPECT_EQ(SceneSystemLocator::GetMainRuntimeSceneMapBehaviour(), first);
    EXPECT_EQ(SceneSystemLocator::loadedRuntimeSceneMapBehaviour().size(), 1u);

    // The first map is already registered, so adding it again must leave the size at 1.
    SceneSystemLocator::AddRuntimeSceneMapBehaviour(first);
    EXPECT_EQ(SceneSystemLocator::loadedRuntimeSceneMapBehaviour().size(), 1u);
    DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(SceneSystemLocator::GetMainRuntimeSceneMapBehaviour());
    // With no map left, the reset has nothing to promote and the main map stays empty.
    SceneSystemLocator::ResetMainRuntimeSceneMapBehaviour();
    EXPECT_FALSE(SceneSystemLocator::GetMainRuntimeSceneMapBehaviour());
}

TEST(SceneSystemLocator, SetServiceReleasesTheFormerMapManagerButNeverTheOneItInstallsAgain)
{
    const Ref<CountingMapManager> first = New<CountingMapManager>();
    const Ref<CountingMapManager> second = New<CountingMapManager>();
    // The conversion to the interface type tells SetService which slot is meant; the warrior
    // service is installed the same way.
    SceneSystemLocator::SetService(Ref<IMapManagerService>(first));
    SceneSystemLocator::SetService(Ref<IMapManagerService>(first));
    EXPECT_EQ(first->releases, 0);

    SceneSystemLocator::SetService(Ref<IMapManagerService>(second));
    EXPECT_EQ(first->releases, 1);
    // Clearing puts the empty services in place without calling Release on the manager it removes,
    // so second stays at 0.
    SceneSystemLocator::ClearSceneMapServices();
    EXPECT_EQ(second->releases, 0);
    EXPECT_TRUE(SceneSystemLocator::mapManagerService().Is<EmptyMapManagerService>());
    EXPECT_TRUE(SceneSystemLocator::mapManagerService()->isDetectgroundWhenStand());
    EXPECT_TRUE(SceneSystemLocator::groundEffectService().Is<EmptySceneGroundEffectService>());

    // Unlike SetService, this setter does not release what it replaces: first is swapped out
    // again, and its count remains 1 from the earlier swap.
    SceneSystemLocator::setMapManagerService(first);
    SceneSystemLocator::setMapManagerService(second);
    EXPECT_EQ(first->releases, 1);
}

TEST(SceneSystemLocator, ClearingTheFightServiceEmptiesOnlyTheWarriorSlot)
{
    const Ref<HotfixMapWarriorService> warriors = New<HotfixMapWarriorService>();
    SceneSystemLocator::SetService(Ref<IMapWarriorService>(warriors));
    EXPECT_EQ(SceneSystemLocator::GetMapWarriorService(), warriors);
    // Kept so that the check after clearing compares the very same object and not just its type.
    const Ref<IMapManagerService> manager = SceneSystemLocator::mapManagerService();
    SceneSystemLocator::ClearFightSceneService();
    EXPECT_FALSE(SceneSystemLocator::mapWarriorService());
    EXPECT_EQ(SceneSystemLocator::mapManagerService(), manager);
}

// A true result here says nothing about the sample: the caller's own values, 3 and 5.0, are still
// in it afterwards.
TEST(MapManagers, TheEmptyOneFindsGroundEverywhereAndLeavesTheSampleAsItWas)
{
    const Ref<EmptyMapManagerService> empty = New<EmptyMapManagerService>();
    HeightChunkMap sample{.posX = 3, .posZ = 4, .height = 5.0f};
    EXPECT_TRUE(empty->DetectGroundHeight(10.0f, 20.0f, sample));
    EXPECT_EQ(sample.posX, 3);
    EXPECT_EQ(sample.height, 5.0f);
    EXPECT_FALSE(empty->isSceneReadyInGameLogic());
}

TEST(MapManagers, TheHotfixOneSamplesItsHeightMapAndReleasesIt)
{
    const Ref<FlatHeightMap> heightMap = New<FlatHeightMap>();
    const Ref<HotfixMapManagerService> manager = New<HotfixMapManagerService>(heightMap);
    HeightChunkMap sample;
    EXPECT_TRUE(manager->DetectGroundHeight(2.0f, 3.0f, sample));
    EXPECT_EQ(sample.height, 7.5f);
    EXPECT_FALSE(manager->DetectGroundHeight(-1.0f, 3.0f, sample));
    EXPECT_FALSE(manager->isSceneReadyInGameLogic());
    EXPECT_FALSE(manager->isDetectgroundWhenStand());
    // Each of the two calls draws the height map once, and a null transform is accepted, giving a
    // count of 2.
    manager->OnDrawGizmos(nullptr);
    manager->OnDrawGizmosSelected(nullptr);
    EXPECT_EQ(heightMap->drawings, 2);

    SceneSystemLocator::SetService(Ref<IMapManagerService>(manager));
    // Replacing the manager releases it, and the manager passes that release on to its height map.
    SceneSystemLocator::SetService(Ref<IMapManagerService>(New<EmptyMapManagerService>()));
    EXPECT_EQ(heightMap->releases, 1);

    EXPECT_THROW(manager->AddTriggerredObj(1, nullptr), NotImplementedError);
    EXPECT_THROW(manager->OnAreaTriggerEvent(1, 2, 3), NotImplementedError);
    // Without a height map the manager reports no ground instead of failing.
    EXPECT_FALSE(New<HotfixMapManagerService>(nullptr)->DetectGroundHeight(1.0f, 1.0f, sample));
}

TEST(HotfixMapWarriorService, TakesThePositionsOnlyFromSettingsThatOpenWarriorData)
{
    EXPECT_THAT([] { New<HotfixMapWarriorService>(nullptr); },
                testing::ThrowsMessage<ArgumentError>(
                    "PmrMainSceneMapPrefabSettings Instance Is NULL, WarriorService Init Error!"));

    const Ref<PmrMainSceneMapTemplateSettings> settings = CreateAsset<PmrMainSceneMapTemplateSettings>();
    // The positions are filled in while OpenWarriorData is still off, so the zero vectors and null
    // array below come from the flag and not from missing data.
    settings->playerAPos = {1, 2, 3};
    settings->teamBPosAry = {{4, 0, 0}, {5, 0, 0}};
    const Ref<HotfixMapWarriorService> closed = New<HotfixMapWarriorService>(settings);
    EXPECT_EQ(closed->PlayerAPos(), Vector3());
    EXPECT_EQ(closed->TeamBPosAry(), nullptr);
    EXPECT_EQ(closed->GetTeamPosByIndex(false, 0), Vector3());

    settings->OpenWarriorData = true;
    const Ref<HotfixMapWarriorService> open = New<HotfixMapWarriorService>(settings);
    EXPECT_EQ(open->PlayerAPos(), Vector3(1, 2, 3));
    // The service gives out the address of the settings' own array, not of a copy, so changes to
    // the settings show through it.
    EXPECT_EQ(open->TeamBPosAry(), &settings->teamBPosAry);
    EXPECT_EQ(open->GetTeamPosByIndex(false, 1), Vector3(5, 0, 0));
    // Team B has two positions, so index 1 gives (5, 0, 0), while 2 and -1 fall outside and give
    // the zero vector. Team A's array was never filled, so even index 0 does.
    EXPECT_EQ(open->GetTeamPosByIndex(false, 2), Vector3());
    EXPECT_EQ(open->GetTeamPosByIndex(false, -1), Vector3());
    EXPECT_EQ(open->GetTeamPosByIndex(true, 0), Vector3());
}

TEST(SESceneEditorLocator, StartsWithServicesThatAnswerEmpty)
{
    const Ref<ISESceneEditorConfigService> service = SESceneEditorLocator::configService();
    // The id is accepted as text or as a number, and both forms must answer with an empty path.
    EXPECT_EQ(service->GetModelPath("npc", "12"), "");
    EXPECT_EQ(service->GetModelPath("npc", 12), "");
    EXPECT_EQ(service->GetGameEntityName("npc", 12), "");
    EXPECT_EQ(SESceneEditorLocator::SceneIDField, 10000);
    EXPECT_EQ(SESceneEditorLocator::SceneFubenIDField, 1000000);
}

} // namespace
} // namespace Palomir
