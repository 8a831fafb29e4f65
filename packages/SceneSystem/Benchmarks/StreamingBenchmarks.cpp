/*
 * Measures two proximity checks, each paired with a hand-written loop that serves as its
 * yardstick. The first pair runs a manager's area check over 1,000 trigger objects against bare
 * distance tests; the second asks 10,000 separately allocated records whether they are visible,
 * against a packed array of centres. Both sides of a pair draw their points from the same seeded
 * generator, so they work on identical positions. The trigger run depends on global services,
 * which it installs before building its objects and replaces once they are destroyed.
 */
#include "BenchmarkSupport/Compare.h"
#include "Engine/Objects/EngineObject.h"
#include "SceneSystem/Runtime/Config/SceneObjConfig.h"
#include "SceneSystem/Runtime/SceneEditor/AreaTrigger.h"
#include "SceneSystem/Runtime/Services/EmptyMapManagerService.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"

#include <random>

namespace Palomir
{
namespace
{

using SceneSystem::SceneEditor::AreaTrigger;
using SceneSystem::SceneEditor::AreaTriggerManager;

// Every call to Positions starts again from this seed, so a benchmark and its yardstick get the
// same points, and so does each run.
constexpr std::uint32_t k_Seed = 20261229;
constexpr int k_TriggerCount = 1000;
constexpr int k_RecordCount = 10000;
constexpr float k_MapSide = 1000.0f;
// Read by the plain loop alone; the AreaTrigger components are not given this value here.
constexpr float k_TriggerRadius = 1.0f;
/// Outside every trigger, which keeps each of them in its steady state.
const Vector3 k_PlayerAt{-50.0f, 0.0f, -50.0f};

std::vector<Vector3> Positions(int count)
{
    std::mt19937 random(k_Seed);
    std::uniform_real_distribution<float> coordinate(0.0f, k_MapSide);
    std::vector<Vector3> positions(static_cast<size_t>(count));
    for (Vector3& position : positions)
    {
        // Braces evaluate left to right, so x takes the first draw and z the second. Written as
        // function arguments, the order would be unspecified and could differ between compilers.
        position = {coordinate(random), 0.0f, coordinate(random)};
    }
    return positions;
}

// Reports a ready scene and ignores every notification, so that the map side adds next to nothing
// to the timing.
class ReadyMap : public IMapManagerService
{
public:
    bool isSceneReadyInGameLogic() const override { return true; }
    void AddSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&) override {}
    void RemoveSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&) override {}
    void AddTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&) override {}
    void RemoveTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&) override {}
    void AttachToLODRoot(const Ref<Transform>&, std::int32_t) override {}
    void OnAreaTriggerEvent(std::int32_t, std::int32_t, std::int32_t) override {}
    void ShowNavMeshObstacle(const Ref<SceneSystem::SceneEditor::SETriggerRectData>&, bool) override {}
    bool isDetectgroundWhenStand() const override { return true; }
    void setIsDetectgroundWhenStand(bool) override {}
    bool DetectGroundHeight(float, float, HeightChunkMap&) override { return true; }
    void Release() override {}
};

// Gives a valid player who never moves, so that each pass of the check sees the same input.
class StillPlayer : public IGameEntityService
{
public:
    bool IsMainPlayerVaild() override { return true; }
    Vector3 mainPlayerWorldPosition() override { return k_PlayerAt; }
    bool FindEntitySceneObject(std::int64_t, Ref<SceneObject>&) override { return false; }
};

// The order matters: services first, then the triggers, then the manager that checks them. All of
// that is set up outside the timed loop.
void ManagerAreaCheck(benchmark::State& state)
{
    SceneSystemLocator::setMapManagerService(New<ReadyMap>());
    SceneSystemLocator::setGameEntityService(New<StillPlayer>());
    const Ref<SceneObject> root = SceneObject::Create("Triggers");
    for (const Vector3& position : Positions(k_TriggerCount))
    {
        const Ref<SceneObject> object = SceneObject::Create("Trigger", root->transform());
        object->transform()->setPosition(position);
        object->AddComponent<AreaTrigger>()->MaxTotalUseCount();
    }
    const auto manager = root->AddComponent<AreaTriggerManager>();
    manager->Init();
    // An untimed pass, so that whatever only a first check does, such as growing a list, stays out
    // of the measurement.
    manager->AreaCheck();
    for (auto _ : state)
    {
        manager->AreaCheck();
    }
    DestroyImmediate(root);
    // The locator is global, so these two services must not outlive the benchmark and reach the
    // next one.
    SceneSystemLocator::setMapManagerService(New<EmptyMapManagerService>());
    SceneSystemLocator::setGameEntityService(nullptr);
}

void PlainDistanceTests(benchmark::State& state)
{
    const std::vector<Vector3> positions = Positions(k_TriggerCount);
    for (auto _ : state)
    {
        int inside = 0;
        for (const Vector3& position : positions)
        {
            // No trigger can count here: the nearest possible point is the map's corner at the
            // origin, about 70.7 units from the player.
            inside += k_TriggerRadius > Vector3::Distance(position, k_PlayerAt) ? 1 : 0;
        }
        benchmark::DoNotOptimize(inside);
    }
}

PMR_COMPARE("AreaTriggerManager/AreaCheck", ManagerAreaCheck, PlainDistanceTests, {.maxRatio = 8, .allocates = false});

const Vector3 k_QueryAt{500.0f, 0.0f, 500.0f};
// A circle of this radius covers about 1.1 percent of the map, so roughly 113 of the 10,000
// records should be visible.
constexpr float k_QueryRadius = 60.0f;

void RecordsCheckIsVisible(benchmark::State& state)
{
    std::vector<Ref<SceneObjConfig>> records;
    records.reserve(k_RecordCount);
    for (const Vector3& position : Positions(k_RecordCount))
    {
        const auto record = New<SceneObjConfig>();
        record->position = position;
        // A non-zero offset, so that the bound's centre differs from the position and has to be
        // worked out on every call.
        record->activeBoundOffset = {0.5f, 0.0f, -0.5f};
        record->activeBoundRadius = 4.0f;
        records.push_back(record);
    }
    for (auto _ : state)
    {
        int visible = 0;
        for (const Ref<SceneObjConfig>& record : records)
        {
            visible += record->CheckIsVisible(k_QueryAt, k_QueryRadius) ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible);
    }
}

// Just the numbers the test needs, side by side in memory, where the records are reached through
// one reference each.
struct PackedCentre
{
    float x;
    float z;
    float boundRadius;
};

void PlainPackedCentres(benchmark::State& state)
{
    std::vector<PackedCentre> centres;
    centres.reserve(k_RecordCount);
    for (const Vector3& position : Positions(k_RecordCount))
    {
        // The offset is added ahead of time: a record at x 10, z 20 is stored as 10.5, 19.5. It
        // must match activeBoundOffset above, or the two loops would test different centres.
        centres.push_back({position.x + 0.5f, position.z - 0.5f, 4.0f});
    }
    const float radiusSquared = k_QueryRadius * k_QueryRadius;
    for (auto _ : state)
    {
        int visible = 0;
        for (const PackedCentre& centre : centres)
        {
            const float dx = k_QueryAt.x - centre.x;
            const float dz = k_QueryAt.z - centre.z;
            visible += dx * dx + dz * dz < radiusSquared + centre.boundRadius ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible);
    }
}

PMR_COMPARE("SceneObjConfig/CheckIsVisible", RecordsCheckIsVisible, PlainPackedCentres,
            {.maxRatio = 3, .allocates = false});

} // namespace
} // namespace Palomir
