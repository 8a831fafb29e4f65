/*
 * Exercises the static effect locator, a fresh play request, the spawn pool names and the holder
 * pool an effect world looks up. The locator keeps its level of detail in static state, so the
 * first test reads the starting pair 0 and 1 before it announces 2 and 3. Showing and hiding goes
 * through the manager that the stage brings into being, so the same call is made once before a
 * stage exists and again after.
 */
#include "EffectStage.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{

namespace
{

using namespace TestSupport;

class Owner : public IPmrObject
{
public:
    const std::string& objectName() const override { return m_Name; }
    // The fixed id is the leading 17 of the user ids expected below.
    std::uint32_t objectId() const override { return 17; }

private:
    std::string m_Name = "Owner";
};

TEST(EffectLocator, AnnouncesALevelOfDetailChangeAfterStoringIt)
{
    LogCapture log;
    EXPECT_EQ(EffectSystemLocator::globalEffectLOD(), 0);
    EXPECT_EQ(EffectSystemLocator::maxGlobalEffectLOD(), 1);
    std::vector<std::pair<int, int>> heard;
    EffectSystemLocator::onEffectLODChanged() += [&](int lod, int max) {
        heard.emplace_back(lod, max);
        // Reading the locator from inside the handler is what proves the order: announced before
        // being stored, the level would still read 0 here.
        EXPECT_EQ(EffectSystemLocator::globalEffectLOD(), lod);
    };
    EffectSystemLocator::OnEffectLODChanged(2, 3);
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(2, 3)));
    EXPECT_EQ(EffectSystemLocator::globalEffectLOD(), 2);
    EXPECT_EQ(EffectSystemLocator::maxGlobalEffectLOD(), 3);
    EXPECT_TRUE(log.Contains("EffectSystemLocator OnEffectLODChanged 2 3"));
}

TEST(EffectLocator, GeneratesUserIdsFromTheOwnerGuidAndIndex)
{
    const Ref<IPmrObject> owner = New<Owner>();
    EXPECT_EQ(EffectSystemLocator::GenerateUserID(owner, "abc", 0), "17_abc_0");
    // An empty guid keeps both separators, so 17, nothing and 12 join as "17__12".
    EXPECT_EQ(EffectSystemLocator::GenerateUserID(owner, "", 12), "17__12");
}

TEST(EffectLocator, ShowsAndHidesEveryEffectThroughTheManagersRoot)
{
    EffectSystemLocator::SetActive(false); // No manager: nothing happens.
    EffectStage stage;
    EffectSystemLocator::SetActive(false);
    EXPECT_FALSE(stage.manager->rootTransform()->sceneObject()->activeSelf());
    EffectSystemLocator::SetActive(true);
    EXPECT_TRUE(stage.manager->rootTransform()->sceneObject()->activeSelf());
}

TEST(EffectLocator, AFreshPlayRequestIsZeroedAndTheSettingsHaveTheirNames)
{
    const auto request = New<PmrPlayEffectParameter>();
    EXPECT_EQ(request->LODLevel(), 0);
    EXPECT_EQ(request->effectInfo(), nullptr);
    EXPECT_EQ(request->lifetime(), 0);
    EXPECT_EQ(request->lifeTimeType(), static_cast<int>(LifeTimeType::Auto));
    EXPECT_EQ(request->localTime(), nullptr);
    EXPECT_FALSE(request->loadFromPool());
    EXPECT_EQ(PmrEffectSystemGlobal::EffectSpawnPoolName(), "[Pool]GameEffect");
    EXPECT_EQ(PmrEffectSystemGlobal::UIEffectSpawnPoolName(), "[Pool]UIEffect");
    EXPECT_EQ(PmrEffectSystemGlobal::ActorEffectSpawnPoolName(), "[Pool]ActorEffect");
    EXPECT_EQ(PmrEffectSystemGlobal::ballisticsConfigPath(), "Assets/GameAssets/Prefabs/Preloads/Config/Ballistics");
}

TEST(EffectLocator, TheWorldLooksItsHolderPoolUpOnce)
{
    LogCapture log;
    const auto world = New<PmrEffectWorld>("Holders");
    const auto first = SceneObject::Create("Holders")->AddComponent<TransformIntKeyPool>();
    EXPECT_EQ(world->GetEffectObjectPool(), first);
    DestroyImmediate(first);
    // A second pool under the same name gives a repeated look-up something else to find, so the
    // next check would fail if the world searched again.
    SceneObject::Create("Holders")->AddComponent<TransformIntKeyPool>();
    EXPECT_EQ(world->GetEffectObjectPool(), first); // Kept, though destroyed: no second look-up.
}

} // namespace

} // namespace Palomir::EffectSystem
