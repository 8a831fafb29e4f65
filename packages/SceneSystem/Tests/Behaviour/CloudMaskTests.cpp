/*
 * Drives the cloud mask against the effect system with the loading step replaced by a recorder, so
 * a test can see where unlock effects were placed. CloudStage registers the services, a main
 * camera and a mask that is still asleep. A test then adds pieces below the mask, wakes it and
 * calls OnInit, which builds the map from keys to pieces. The calls after that name a piece by its
 * key, so they depend on OnInit having run with the right world.
 */
#include "Base/Errors.h"
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Runtime/Manager/IEffectWorld.h"
#include "EffectSystem/Runtime/Manager/PmrEffectManager.h"
#include "Engine/Rendering/Camera.h"
#include "SceneSystem/Runtime/Behaviour/CloudMaskGenerator.h"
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
using namespace EffectSystem;
using testing::ElementsAre;
using testing::IsEmpty;

class CloudEffectInfo final : public IEffectInfo
{
public:
    std::string GetGUID() override { return "unlock"; }
    const std::string& GetAssetPath() const override { return m_Path; }
    // The level is ignored: every level of detail gives the same path.
    const std::string& GetAssetPathLOD(int) const override { return m_Path; }
    const std::string& GetGroupName() const override { return m_Group; }
    LODFlagMask LODFlag() const override { return LODFlagMask::All; }
    std::int32_t lifetime() const override { return 0; }
    float fadeoutDelay() const override { return 0.0f; }

private:
    std::string m_Path = "Effects/CloudUnlock.prefab";
    std::string m_Group;
};

/// A manager that loads nothing: each play keeps its holder, which the test then finds where the mask put it.
class HolderEffectManager final : public PmrEffectManager
{
public:
    std::vector<Ref<EffectObject>> played;

protected:
    bool PlayEffect_Impl(const Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request) override
    {
        // The holder takes its configuration and request before it is recorded. Returning true
        // then reports the play as successful, although nothing is loaded.
        effect->PrepareAssetLoad(request->effectInfo(), request);
        played.push_back(effect);
        return true;
    }
};

/// The effect system as the game installs it, a map camera at (0, 0, -10) looking along +z, and a cloud mask.
struct CloudStage
{
    CloudStage()
    {
        manager->setRootTransform(SceneObject::Create("EffectRoot")->transform());
        EffectSystemLocator::SetService(Ref<IEffectManager>(manager));
        // The name is that of the object made by the holders member. Members are initialised
        // before this body runs, so that object already exists here.
        EffectSystemLocator::SetService(Ref<IEffectWorld>(New<PmrEffectWorld>("EffectHolders")));
        const Ref<SceneObject> cameraObject = SceneObject::Create("Main Camera");
        cameraObject->setTag(std::string(Camera::k_MainTag));
        cameraObject->transform()->setPosition(Vector3(0.0f, 0.0f, -10.0f));
        cameraObject->AddComponent<Camera>();
        // Added asleep, so that a test can hang pieces below the mask before it wakes.
        mask = AddAsleep<CloudMaskGenerator>("CloudMask");
    }

    Ref<Transform> Piece(std::string name, std::vector<Vector3> children = {}) const
    {
        const Ref<Transform> piece = SceneObject::Create(std::move(name), mask->transform())->transform();
        for (const Vector3 position : children)
        {
            // Children are created in the order given, which matters to the tests that expect
            // every other one to be played at. The positions are in world space.
            SceneObject::Create("Cloud", piece)->transform()->setPosition(position);
        }
        return piece;
    }

    Ref<PmrPlayEffectParameter> Request() const
    {
        const auto request = New<PmrPlayEffectParameter>();
        // The configuration is what makes the request acceptable; a request without one is
        // refused, as a test below shows.
        request->setEffectInfo(New<CloudEffectInfo>());
        request->setLODLevel(-1);
        return request;
    }

    std::vector<Vector3> PlayedAt() const
    {
        std::vector<Vector3> positions;
        // Positions are read when this is called and in the order of the plays, so they include
        // whatever the mask did to the holder after the play.
        for (const Ref<EffectObject>& effect : manager->played)
        {
            positions.push_back(effect->cachedTransform()->position());
        }
        return positions;
    }

    // Declared first, so it is built before the other members and destroyed after them, and also
    // captures what they log.
    LogCapture log;
    const Ref<TransformIntKeyPool> holders = SceneObject::Create("EffectHolders")->AddComponent<TransformIntKeyPool>();
    const Ref<HolderEffectManager> manager = New<HolderEffectManager>();
    Ref<CloudMaskGenerator> mask;
};

std::vector<std::int32_t> Keys(const CloudMaskGenerator& mask)
{
    std::vector<std::int32_t> keys;
    // The map gives its keys in the order of the pieces and not by size: 710 comes before 73 in
    // the test below.
    for (const auto& [key, piece] : mask.SubMaskMap())
    {
        keys.push_back(key);
    }
    return keys;
}

TEST(CloudMaskGenerator, KeysItsPiecesByWorldAndTheNumberBehindTheLastUnderscore)
{
    const CloudStage stage;
    const Ref<Transform> one = stage.Piece("Fog_1");
    stage.Piece("Fog_10");
    stage.Piece("Big_Fog_3");
    stage.Piece("_4");
    stage.Piece("Plain");
    stage.mask->sceneObject()->SetActive(true);
    EXPECT_EQ(CloudMaskGenerator::instance(), stage.mask);

    // Called before the mask's first frame, it takes the children as they are.
    stage.mask->OnInit(7);
    // The world's digits are put before the piece's: 7 and "10" give 710, and "Big_Fog_3" counts
    // from its last underscore and gives 73. "_4" and "Plain" get no key and raise no error.
    EXPECT_THAT(Keys(*stage.mask), ElementsAre(71, 710, 73));
    EXPECT_EQ(*stage.mask->SubMaskMap().Find(71), one);

    StepFrame();
    // All five children are held, including the two without a key.
    EXPECT_EQ(stage.mask->subFogs.size(), 5U);
    stage.mask->OnInit(3);
    EXPECT_EQ(stage.mask->WorldId, 3);
    // A second OnInit replaces the old keys; none that begin with 7 remain.
    EXPECT_THAT(Keys(*stage.mask), ElementsAre(31, 310, 33));
}

TEST(CloudMaskGenerator, RefusesPiecesThatGiveNoNumberOrOneKeyTwice)
{
    struct Case
    {
        std::vector<std::string> names;
        std::string error;
    };
    // "x" is no number, and "Fog_1" and "Mist_1" both give 11 in world 1. The last name needs
    // world 1000: 100099999999 exceeds a 32-bit integer, whereas world 1 would give 199999999,
    // which fits.
    const std::vector<Case> cases{
        {{"Fog_x"}, "format"}, {{"Fog_1", "Mist_1"}, "duplicate"}, {{"Fog_99999999"}, "overflow"}};
    for (const Case& failing : cases)
    {
        const CloudStage stage;
        for (const std::string& name : failing.names)
        {
            stage.Piece(name);
        }
        stage.mask->sceneObject()->SetActive(true);
        StepFrame();
        if (failing.error == "format")
        {
            EXPECT_THROW(stage.mask->OnInit(1), FormatError);
        }
        else if (failing.error == "duplicate")
        {
            EXPECT_THROW(stage.mask->OnInit(1), DuplicateKeyError);
        }
        else
        {
            EXPECT_THROW(stage.mask->OnInit(1000), OverflowError);
        }
    }
}

TEST(CloudMaskGenerator, ShowsLockedPiecesAndHidesUnlockedOnes)
{
    const CloudStage stage;
    const Ref<Transform> first = stage.Piece("Cloud_1");
    const Ref<Transform> second = stage.Piece("Cloud_2");
    stage.mask->sceneObject()->SetActive(true);
    StepFrame();
    stage.mask->OnInit(5);

    // The key 99 belongs to no piece and is passed over without stopping the others.
    stage.mask->SetState({{51, CloudState::eUnLock}, {52, CloudState::eLock}, {99, CloudState::eUnLock}});
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    EXPECT_TRUE(second->sceneObject()->activeSelf());
    stage.mask->SetSubState(51, CloudState::eLock);
    EXPECT_TRUE(first->sceneObject()->activeSelf());
}

TEST(CloudMaskGenerator, PlaysTheUnlockEffectAtEveryOtherChildOnScreen)
{
    const CloudStage stage;
    const Ref<Transform> piece = stage.Piece("Cloud_1", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    const Ref<Transform> edge = stage.Piece(
        "Cloud_2",
        {{900.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, {-900.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}});
    stage.mask->sceneObject()->SetActive(true);
    StepFrame();
    stage.mask->OnInit(1);

    // Locking plays nothing and leaves the piece visible; only unlocking uses the request.
    stage.mask->ChangeSubState(11, CloudState::eLock, stage.Request());
    EXPECT_THAT(stage.manager->played, IsEmpty());
    EXPECT_TRUE(piece->sceneObject()->activeSelf());

    stage.mask->ChangeSubState(11, CloudState::eUnLock, stage.Request());
    EXPECT_FALSE(piece->sceneObject()->activeSelf());
    // Played at the first child, skipped at the second, played at the third.
    EXPECT_THAT(stage.PlayedAt(), ElementsAre(IsNear(Vector3(0.0f, 0.0f, 0.0f)), IsNear(Vector3(2.0f, 0.0f, 0.0f))));

    // Children off the screen are passed over one by one; only a child played at makes the next one skipped.
    stage.manager->played.clear();
    stage.mask->ChangeSubState(12, CloudState::eUnLock, stage.Request());
    // The child at 900 is off screen, (1, 1) is played at, (2, 1) is skipped for that, -900 is off
    // screen and (0, -1) is played at. Taking the even indices instead would have given (2, 1) in
    // place of (1, 1).
    EXPECT_THAT(stage.PlayedAt(), ElementsAre(IsNear(Vector3(1.0f, 1.0f, 0.0f)), IsNear(Vector3(0.0f, -1.0f, 0.0f))));
    EXPECT_THAT(stage.log.errors(), IsEmpty());
}

TEST(CloudMaskGenerator, ARefusedPlayMovesNothing)
{
    const CloudStage stage;
    const Ref<Transform> piece = stage.Piece("Cloud_1", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    stage.mask->sceneObject()->SetActive(true);
    StepFrame();
    stage.mask->OnInit(1);

    // A request without a configuration is refused before a holder is taken.
    stage.mask->ChangeSubState(11, CloudState::eUnLock, New<PmrPlayEffectParameter>());
    // The piece is hidden even though its effect was refused, so the state of the map does not
    // hang on the effect.
    EXPECT_FALSE(piece->sceneObject()->activeSelf());
    EXPECT_THAT(stage.manager->played, IsEmpty());
    EXPECT_THAT(stage.log.errors(), IsEmpty());
}

TEST(CloudMaskGenerator, HidesChildrenWithinAGroundRangeAndRestoresThemAll)
{
    const CloudStage stage;
    // Measured on the ground from the origin, the first two lie at 5, the third at about 5.41 and
    // the last at about 10.01.
    const Ref<Transform> piece =
        stage.Piece("Cloud_1", {{3.0f, 0.0f, 4.0f}, {3.0f, 9.0f, 4.0f}, {3.0f, 0.0f, 4.5f}, {10.0f, 0.0f, 0.5f}});
    stage.mask->sceneObject()->SetActive(true);
    StepFrame();
    stage.mask->OnInit(1);
    const auto shown = [&] {
        std::vector<bool> states;
        for (const Ref<Transform>& child : piece->children())
        {
            states.push_back(child->sceneObject()->activeSelf());
        }
        return states;
    };

    // The centre is 5 and 14 units below the first two children, yet a range of 0 hides both:
    // height does not count, and a distance equal to the range does.
    stage.mask->HideRangeCloud(11, Vector3(3.0f, -5.0f, 4.0f), 0.0f);
    EXPECT_THAT(shown(), ElementsAre(false, false, true, true));
    stage.mask->HideRangeCloud(11, Vector3(0.0f, 0.0f, 0.0f), 5.0f);
    EXPECT_THAT(shown(), ElementsAre(false, false, true, true));
    // Hiding adds up over the calls. This range takes the third child, while the last, at about
    // 10.01, just stays out.
    stage.mask->HideRangeCloud(11, Vector3(0.0f, 0.0f, 0.0f), 10.0f);
    EXPECT_THAT(shown(), ElementsAre(false, false, false, true));
    // The centre is exactly on the last child, so only the unknown key keeps it visible.
    stage.mask->HideRangeCloud(99, Vector3(10.0f, 0.0f, 0.5f), 1.0f);
    EXPECT_THAT(shown(), ElementsAre(false, false, false, true));

    // One call brings back what several calls have hidden.
    stage.mask->RestoreRangeCloud(11);
    EXPECT_THAT(shown(), ElementsAre(true, true, true, true));
}

} // namespace
} // namespace Palomir
