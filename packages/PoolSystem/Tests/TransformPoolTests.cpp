/*
 * Drives the transform pools with a component that records its despawn and respawn notices, and
 * checks which object comes back, in what state and with what logged. The fixture owns an int-key
 * pool on an object named "Tokens", and that name is what the lookups and debug reports refer to.
 * Tests that involve a delay, a lifetime or culling step frames by hand, so the place of each step
 * among the expectations matters.
 */
#include "Engine/Scenes/Instantiate.h"
#include "PoolSystem/Runtime/TransformPools/SceneObjectSpawnPool.h"
#include "PoolSystem/Runtime/TransformPools/TransformIntKeyPool.h"
#include "PoolSystem/Runtime/TransformPools/TransformStringKeyPool.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;

// Appends one letter per notice, so "DR" proves one despawn followed by one respawn, and an empty
// string proves a new object.
class Token : public Behaviour, public IPoolableBehaviour<int>
{
public:
    int poolID() const override { return m_PoolID; }
    void setPoolID(int poolID) override { m_PoolID = poolID; }
    void OnDespawn() override
    {
        heard += "D";
        // Runs inside the pool's `Despawn`, which lets a test change its own references in the
        // middle of that call.
        onDespawn.InvokeIfSet();
    }
    void OnRespawn() override { heard += "R"; }

    std::string heard;
    Action<> onDespawn;

private:
    int m_PoolID = -1;
};

class TransformPools : public testing::Test
{
protected:
    // The factory ignores the key and makes a new object, so getting a known token back means that
    // the pool reused it.
    Ref<Token> Spawn(int key = 5) const
    {
        return pool->Spawn<Token>(key, [](int) { return SceneObject::Create()->AddComponent<Token>(); });
    }

    // Declared before the pool, so it is constructed first and destroyed last, and outlives the
    // pool member.
    LogCapture log;
    const Ref<TransformIntKeyPool> pool = SceneObject::Create("Tokens")->AddComponent<TransformIntKeyPool>();
};

TEST_F(TransformPools, ReuseTheObjectFreedLastAfterResettingIt)
{
    const std::array tokens{Spawn(), Spawn()};
    // Moved away from the origin so that the later check for zero can tell a reset from an
    // untouched position.
    tokens[1]->transform()->setPosition({1, 2, 3});
    pool->Despawn(tokens[0]);
    pool->Despawn(tokens[1]);
    std::string report;
    TransformPoolBase::GetAllDebugMessage(report);
    EXPECT_EQ(report, "\tTransformPool:Tokens\n\t\tkey:5\n\t\tcount:2\n");

    // Key 6 has nothing free, so the two objects waiting under key 5 must not be offered for it.
    EXPECT_NE(Spawn(6), tokens[1]);
    EXPECT_EQ(Spawn(), tokens[1]);
    EXPECT_EQ(tokens[1]->heard, "DR");
    EXPECT_TRUE(tokens[1]->isActiveAndEnabled());
    EXPECT_THAT(tokens[1]->transform()->position(), IsNear(Vector3::zero));

    // The destroyed object is still listed as free under key 5; the next spawn must report it,
    // pass over it and build a new one.
    DestroyImmediate(tokens[0]->sceneObject());
    EXPECT_EQ(Spawn()->heard, "");
    EXPECT_THAT(log.errors(), ElementsAre("TransformPoolBase:GetPooledTransform 5 pooledTransform is already deleted"));
}

TEST_F(TransformPools, FreeAfterADelayAndDropWhatWasDestroyedMeanwhile)
{
    const std::array tokens{Spawn(), Spawn()};
    pool->Despawn(tokens[0], 2.0f);
    // The last argument puts the object under the pool at once, while the release itself still
    // waits for the delay.
    pool->Despawn(5, tokens[1]->transform(), 2.0f, true);
    EXPECT_EQ(tokens[1]->transform()->parent(), pool->transform());
    DestroyImmediate(tokens[0]->sceneObject());

    // Two steps of 1 make up the delay of 2: the token is still active after the first and
    // inactive after the second.
    StepFrame(1);
    EXPECT_TRUE(tokens[1]->isActiveAndEnabled());
    StepFrame(1);
    EXPECT_FALSE(tokens[1]->isActiveAndEnabled());
    EXPECT_EQ(pool->TransformCount(), 1);
    EXPECT_THAT(log.errors(), IsEmpty());

    pool->ClearTransform();
    StepFrame();
    EXPECT_FALSE(tokens[1]);
}

TEST_F(TransformPools, AForgottenKeyIsStillCulledButNeverHandedOutAgain)
{
    std::vector<Ref<Token>> tokens;
    std::generate_n(std::back_inserter(tokens), 10, [&] { return Spawn(); });
    for (const auto& token : tokens)
    {
        pool->Despawn(token);
    }
    pool->RemovePool(5);
    Ref<Transform> found;
    EXPECT_FALSE(pool->SpawnPooledTransformAndSetActive(5, found));
    EXPECT_EQ(pool->TransformCount(), 0);

    StepFrame();
    // One pass culls two of the ten, starting from those freed last, so 9 and 8 go and 7 stays.
    EXPECT_FALSE(tokens[9]);
    EXPECT_FALSE(tokens[8]);
    EXPECT_TRUE(tokens[7]);
    // Key 5 starts again from nothing: "Fresh" comes out, not one of the old tokens that still
    // exist.
    pool->Despawn(5, SceneObject::Create("Fresh")->transform());
    ASSERT_TRUE(pool->SpawnPooledTransformAndSetActive(5, found));
    EXPECT_EQ(found->name(), "Fresh");
    EXPECT_TRUE(found->sceneObject()->activeSelf());
    EXPECT_THROW(pool->AddPool(nullptr), NotImplementedError);
}

TEST_F(TransformPools, AuthoredTemplatesSetTheLimitsAndFallBackToIdZero)
{
    std::vector<TransformHUDPool::HUDTemplate> templates(2);
    // Keeps its default id and serves as the fallback, which is why the unknown id 7 yields
    // "Plain(Clone)" below.
    templates[0].templateSceneObject = SceneObject::CreateTemplate("Plain");
    templates[1].templateSceneObject = SceneObject::CreateTemplate("Fancy");
    templates[1].templateId = 3;
    templates[1].cullAbove = 4;
    templates[1].cullMaxPerPass = 1;
    const auto authored = SceneObject::CreateTemplate("Hud")->AddComponent<TransformHUDPool>();
    SetField(authored, "m_HUDTemplate", templates);
    const auto hud = Instantiate(authored);

    EXPECT_EQ(hud->GetTemplate(3)->name(), "Fancy(Clone)");
    EXPECT_EQ(hud->GetTemplate(7)->name(), "Plain(Clone)");
    EXPECT_TRUE(pool->GetTemplate(7));
    for (int count = 0; count < 6; ++count)
    {
        hud->Despawn(3, hud->GetTemplate(3)->transform());
    }
    // Six are free, with a limit of 4 and one culled per pass: 6 becomes 5, then 4, and then stays
    // at 4.
    for (const int expected : {5, 4, 4})
    {
        StepFrame();
        EXPECT_EQ(hud->TransformCount(), expected);
    }
}

TEST_F(TransformPools, ANameIsFreeAgainOnlyWhenItsOwnPoolIsDestroyed)
{
    // This pool asks for a name already taken; its destruction must not remove the entry of the
    // pool that holds the name.
    DestroyImmediate(SceneObject::Create("Tokens")->AddComponent<EntitySceneObjectPool>());
    EXPECT_EQ(log.Count("DuplicateKeyError"), 1);
    EXPECT_EQ(TransformIntKeyPool::Get("Tokens"), pool);
    EXPECT_THROW(TransformStringKeyPool::Get("Tokens"), KeyError);

    DestroyImmediate(pool);
    const auto reloaded = SceneObject::Create("Tokens")->AddComponent<TransformIntKeyPool>();
    EXPECT_EQ(TransformIntKeyPool::Get("Tokens"), reloaded);
    std::string report;
    TransformPoolBase::GetAllDebugMessage(report);
    EXPECT_EQ(report, "\tTransformPool:Tokens\n");
}

TEST_F(TransformPools, ASceneObjectSpawnPoolTakesObjectsBackAfterTheirLifetime)
{
    std::vector<SceneObjectSpawnPool::SceneObjectSpawnPoolTemplateConfig> configs(1);
    configs[0].templateId = "Ping";
    configs[0].templateSceneObject = SceneObject::CreateTemplate("Ping");
    configs[0].parentNode = pool->transform();
    const auto pings = AddAsleep<SceneObjectSpawnPool>();
    SetField(pings, "m_SceneObjectTemplate", configs);
    // Woken only after its configuration is in place.
    pings->sceneObject()->SetActive(true);

    pings->Spawn("Unknown");
    pings->Spawn("Ping");
    StepFrame(1);
    EXPECT_EQ(pings->TransformCount(), 1);
    pings->Spawn("Ping");
    // Still one child after the second spawn, so the first object was reused; the unknown id added
    // none either.
    EXPECT_EQ(pool->transform()->childCount(), 1);
    EXPECT_TRUE(pool->transform()->GetChild(0)->sceneObject()->activeSelf());
}

TEST_F(TransformPools, FreeAnObjectWhoseNoticeClearsTheCallersReference)
{
    Ref<Token> current = Spawn();
    // The notice clears the very variable that was passed to `Despawn`, and the pool must still
    // finish freeing the object.
    current->onDespawn = [&] { current = nullptr; };
    pool->Despawn(current);
    EXPECT_EQ(pool->TransformCount(), 1);
}

} // namespace

} // namespace Palomir
