/*
 * Follows a foot mark from the cell under a character to the effect and sound that are played. The
 * controller asks the located IGridMapService for the cell of its owner, the IGroundEffectService
 * for the effect of that cell's ground type, passes the pair through a translator and hands the
 * result back to the service to play. World, Walker and PlayingService stand in for the game, and
 * the fixture has to register them in SceneSystemLocator before a controller is used. The lookup,
 * the translator and the MapEventInterface registry are also tested by themselves.
 */
#include "Base/Errors.h"
#include "SceneSystem/Runtime/MapEvent/GroundEffectTranslatorAsset.h"
#include "SceneSystem/Runtime/MapEvent/IGroundEffectService.h"
#include "SceneSystem/Runtime/MapEvent/MapEventInterface.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::MapEventTests
{

using TestSupport::SetField;

/// A character standing where the test puts it.
class Walker : public Behaviour, public IMapEventOwner
{
public:
    bool isVisible() override { return visible; }
    Vector3 worldPosition() override { return position; }
    Ref<Transform> transform() const override { return Behaviour::transform(); }

    bool visible = true;
    Vector3 position;
};

PMR_REFLECT(Walker, Behaviour)
{
}

/// Counts its resets.
class ResettingController : public MapEventControlerBase
{
public:
    void ResetEffectConfig() override { ++resets; }
    int resets = 0;
};

PMR_REFLECT(ResettingController, MapEventControlerBase)
{
}

/// Cells are one unit wide along x; one entity, handle 7.
class World final : public IGridMapService, public IGameEntityService
{
public:
    // The cast cuts off the fraction, so x = 1.5 is cell 1 and x = 0.5 is cell 0. The other axes
    // do not matter.
    std::int32_t GetGridIndex(Vector3 worldPosition) override { return static_cast<std::int32_t>(worldPosition.x); }
    bool IsMainPlayerVaild() override { return mainPlayerValid; }
    Vector3 mainPlayerWorldPosition() override { return {}; }
    bool FindEntitySceneObject(std::int64_t handle, Ref<SceneObject>& sceneObject) override
    {
        // The output is written on a miss too, so an unknown handle leaves it null.
        sceneObject = handle == 7 ? entity : nullptr;
        return sceneObject != nullptr;
    }

    bool mainPlayerValid = true;
    Ref<SceneObject> entity = SceneObject::Create("Entity");
};

/// Answers like the runtime service and records what it is asked to play.
class PlayingService final : public IGroundEffectService
{
public:
    explicit PlayingService(Ref<SceneGroundEffectAsset> asset) : m_Answers(New<RuntimeSceneGroundEffectService>(asset))
    {
    }

    void PlayFootEffect(const Ref<MapEventFootMarkEffectController>&, std::int32_t effectId,
                        std::int32_t soundId) override
    {
        // The form without a direction is recorded with forward 0, which keeps both forms
        // comparable in one list.
        played.push_back({effectId, soundId, 0.0f});
    }
    void PlayFootEffect(const Ref<MapEventFootMarkEffectController>&, float forward, float, std::int32_t effectId,
                        std::int32_t soundId) override
    {
        // The second direction value is not recorded, so the tests say nothing about it.
        played.push_back({effectId, soundId, forward});
    }
    bool GetFootMarkEffect(std::int32_t gridIndex, std::int32_t index,
                           GroundEffectAsset::GroundEffectData& data) override
    {
        return m_Answers->GetFootMarkEffect(gridIndex, index, data);
    }

    struct Played
    {
        std::int32_t effectId;
        std::int32_t soundId;
        float forward;
        bool operator==(const Played&) const = default;
    };
    std::vector<Played> played;

private:
    Ref<RuntimeSceneGroundEffectService> m_Answers;
};

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

Ref<GroundEffectAsset> Ground(std::vector<GroundEffectAsset::GroundEffectData> effects)
{
    const Ref<GroundEffectAsset> asset = CreateAsset<GroundEffectAsset>();
    asset->effectData = std::move(effects);
    return asset;
}

/// Cells 0 to 4 with types 0, 1, 2, 3, 1; types 1 and 2 are described.
Ref<SceneGroundEffectAsset> MapOfCells()
{
    const Ref<SceneGroundEffectAsset> asset = CreateAsset<SceneGroundEffectAsset>();
    asset->dataMap.data = {0, 1, 2, 3, 1};
    asset->dataMap.width = 5;
    asset->dataMap.height = 1;
    asset->groundEffects = {Ground({{11, 110}, {12, 120}}), Ground({{21, 210}})};
    return asset;
}

TEST(RuntimeSceneGroundEffectService, FindsTheEffectOfACellsGroundType)
{
    const Ref<RuntimeSceneGroundEffectService> service = New<RuntimeSceneGroundEffectService>(MapOfCells());
    struct Case
    {
        std::int32_t cell;
        std::int32_t index;
        bool found;
        GroundEffectAsset::GroundEffectData data;
    };
    // Cell 1 has type 1, whose entry 1 is {12, 120}, and cell 4 shares that type. The misses are
    // an index past the list, a negative index, type 0, type 3 without a description, and cells on
    // either side of the map.
    for (const Case& test : {Case{1, 1, true, {12, 120}}, Case{4, 0, true, {11, 110}}, Case{2, 0, true, {21, 210}},
                             Case{1, 2, false, {}}, Case{1, -1, false, {}}, Case{0, 0, false, {}},
                             Case{3, 0, false, {}}, Case{5, 0, false, {}}, Case{-1, 0, false, {}}})
    {
        // Starts at 99 so that a miss is seen to clear the data and not just to return false.
        GroundEffectAsset::GroundEffectData data{99, 99};
        EXPECT_EQ(service->GetFootMarkEffect(test.cell, test.index, data), test.found) << test.cell;
        EXPECT_EQ(data, test.data) << test.cell << " " << test.index;
    }
    // The type is returned as stored, even when no effects describe it. A cell outside the map
    // counts as type 0.
    EXPECT_EQ(service->GetGroundTypeIndex(3), 3);
    EXPECT_EQ(service->GetGroundTypeIndex(5), 0);

    // A service without an asset can be created and answers each lookup here as a miss.
    const Ref<RuntimeSceneGroundEffectService> withoutAsset = New<RuntimeSceneGroundEffectService>(nullptr);
    GroundEffectAsset::GroundEffectData data{1, 1};
    EXPECT_FALSE(withoutAsset->GetFootMarkEffect(1, 0, data));
    EXPECT_EQ(data, GroundEffectAsset::GroundEffectData::emptyData);

    LogCapture log;
    // The runtime service plays nothing itself: the call leaves exactly one log message, and a
    // null controller does not stop it.
    service->PlayFootEffect(nullptr, 1, 2);
    EXPECT_THAT(log.messages(), ElementsAre(testing::HasSubstr("RuntimeSceneGroundEffectService.PlayFootEffect")));
}

TEST(GroundEffectTranslatorAsset, RemapsEffectsAndPicksSoundsByTheRemappedEffect)
{
    const Ref<GroundEffectTranslatorAsset> translator = CreateAsset<GroundEffectTranslatorAsset>();
    SetField(translator, "m_EffectID", std::vector<GroundEffectTranslatorAsset::GroundEffectData>{{1, 10}});
    SetField(translator, "m_SoundID", std::vector<GroundEffectTranslatorAsset::GroundEffectData>{{10, 100}, {2, 200}});
    std::int32_t effect = 1;
    std::int32_t sound = 5;
    // The effect is remapped first, 1 to 10, and the sound is then looked up under 10. Looking it
    // up under the original 1 would find nothing and leave 5.
    translator->Translate(effect, sound);
    EXPECT_EQ(effect, 10);
    EXPECT_EQ(sound, 100);

    effect = 2;
    sound = 5;
    // Effect 2 is not remapped but has a sound of its own, so the two tables work independently.
    translator->Translate(effect, sound);
    EXPECT_EQ(effect, 2);
    EXPECT_EQ(sound, 200);

    effect = 3;
    sound = 5;
    // With no entry in either table both values pass through unchanged.
    translator->Translate(effect, sound);
    EXPECT_EQ(effect, 3);
    EXPECT_EQ(sound, 5);

    // The maps are built once: later edits count only once they are cleared.
    SetField(translator, "m_EffectID", std::vector<GroundEffectTranslatorAsset::GroundEffectData>{{3, 2}});
    // Effect 3 is now in the edited table, yet the lookup built by the first Translate is still in
    // use.
    translator->Translate(effect, sound);
    EXPECT_EQ(effect, 3);
    translator->ClearMaps();
    // After clearing, 3 becomes 2 and the sound follows it to 200.
    translator->Translate(effect, sound);
    EXPECT_EQ(effect, 2);
    EXPECT_EQ(sound, 200);
}

TEST(GroundEffectTranslatorAsset, FallsBackForEveryRequestWithEmptyTablesAndRefusesDuplicates)
{
    const Ref<GroundEffectTranslatorAsset> translator = CreateAsset<GroundEffectTranslatorAsset>();
    SetField(translator, "m_SupportFallbackEffectID", true);
    SetField(translator, "m_FallbackEffectID", std::int32_t{40});
    SetField(translator, "m_SupportFallbackSoundID", true);
    SetField(translator, "m_FallbackSoundID", std::int32_t{400});
    // Zero and a negative number are included because no request value is exempt from the
    // fallback.
    for (std::int32_t request : {0, 7, -3})
    {
        std::int32_t effect = request;
        std::int32_t sound = request;
        translator->Translate(effect, sound);
        EXPECT_EQ(effect, 40);
        EXPECT_EQ(sound, 400);
    }

    const Ref<GroundEffectTranslatorAsset> twice = CreateAsset<GroundEffectTranslatorAsset>();
    SetField(twice, "m_SoundID", std::vector<GroundEffectTranslatorAsset::GroundEffectData>{{1, 2}, {1, 3}});
    std::int32_t effect = 1;
    std::int32_t sound = 0;
    // The duplicate key 1 is noticed when the lookup is built by the first Translate, not when the
    // table is set.
    EXPECT_THROW(twice->Translate(effect, sound), DuplicateKeyError);

    std::int32_t untouched = 9;
    EmptyGroundEffectTranslator::empty()->Translate(untouched, untouched);
    EXPECT_EQ(untouched, 9);
}

// Each test gets new objects, and the members are created before the constructor body registers
// them. The controller is declared last because it is added to the walker's scene object.
struct FootMarks : testing::Test
{
    FootMarks()
    {
        // The same object is registered twice, and the type of the reference decides which service
        // it answers for.
        SceneSystemLocator::SetService(Ref<IGridMapService>(world));
        SceneSystemLocator::SetService(Ref<IGameEntityService>(world));
        SceneSystemLocator::SetService(Ref<IGroundEffectService>(service));
        // Puts the walker on cell 1, which has ground type 1 with two effects.
        walker->position = {1.5f, 0, 0};
    }

    Ref<World> world = New<World>();
    Ref<PlayingService> service = New<PlayingService>(MapOfCells());
    Ref<Walker> walker = SceneObject::Create("Walker")->AddComponent<Walker>();
    Ref<MapEventFootMarkEffectController> controller = walker->AddComponent<MapEventFootMarkEffectController>();
};

TEST_F(FootMarks, ShowsTheTranslatedEffectOfTheOwnersCell)
{
    const Ref<GroundEffectTranslatorAsset> translator = CreateAsset<GroundEffectTranslatorAsset>();
    SetField(translator, "m_EffectID", std::vector<GroundEffectTranslatorAsset::GroundEffectData>{{12, 13}});
    EXPECT_EQ(controller->owner(), walker);

    // Entry 1 of the cell is {12, 120}. The translator turns 12 into 13 and has no sound for it,
    // so 120 is kept and {13, 120} is played.
    controller->ShowFootEffect(1, translator);
    controller->ShowFootEffect(0, EmptyGroundEffectTranslator::empty());
    controller->ShowFootEffect(2.5f, 0.0f, EmptyGroundEffectTranslator::empty(), 0);
    // Entry 5 does not exist and cell 0 has no ground type, so neither this call nor the last one
    // reaches the service.
    controller->ShowFootEffect(5, EmptyGroundEffectTranslator::empty());
    walker->position = {0.5f, 0, 0};
    controller->ShowFootEffect(0, EmptyGroundEffectTranslator::empty());

    EXPECT_THAT(service->played,
                ElementsAre(PlayingService::Played{13, 120, 0.0f}, PlayingService::Played{11, 110, 0.0f},
                            PlayingService::Played{11, 110, 2.5f}));
}

TEST_F(FootMarks, EachFormAsksItsOwnCheckFirst)
{
    world->mainPlayerValid = false;
    // The form without a direction depends on the main player and plays nothing here. The form
    // with a direction does not ask for it, so the single entry comes from the next call.
    controller->ShowFootEffect(0, EmptyGroundEffectTranslator::empty());
    controller->ShowFootEffect(1.0f, 0.0f, EmptyGroundEffectTranslator::empty(), 0);
    ASSERT_EQ(service->played.size(), 1u);

    world->mainPlayerValid = true;
    walker->visible = false;
    // Now the main player is valid again but the owner is hidden, which stops the form with a
    // direction.
    controller->ShowFootEffect(1.0f, 0.0f, EmptyGroundEffectTranslator::empty(), 0);
    controller->isOn = false;
    controller->ShowFootEffect(0, EmptyGroundEffectTranslator::empty());
    EXPECT_EQ(service->played.size(), 1u);
    // The world still reports a valid main player, so these answers come from the state of the
    // controller and its owner.
    EXPECT_FALSE(controller->IsPlayerVaild());
    EXPECT_FALSE(controller->IsEffectVaild(1, 0));
}

TEST_F(FootMarks, TheRegistryMovesReAddedControllersToTheEndAndSkipsDestroyedOnes)
{
    const Ref<MapEventInterface> registry = MapEventInterface::Instance();
    const Ref<ResettingController> first = SceneObject::Create()->AddComponent<ResettingController>();
    const Ref<ResettingController> second = SceneObject::Create()->AddComponent<ResettingController>();
    registry->Add(first);
    registry->Add(second);
    // Adding a controller again moves it behind the others instead of listing it twice.
    registry->Add(first);
    ASSERT_EQ(registry->controllers().size(), 2u);
    EXPECT_EQ(registry->controllers()[0], second);
    EXPECT_EQ(registry->controllers()[1], first);

    registry->ResetAllEffectConfig();
    DestroyImmediate(second->sceneObject());
    // The test still holds a reference to `second`, so the registry has to notice that the
    // component was destroyed. It drops the entry during this pass, and `first` gets its second
    // reset.
    registry->ResetAllEffectConfig();
    EXPECT_EQ(first->resets, 2);
    EXPECT_EQ(registry->controllers().size(), 1u);
}

TEST_F(FootMarks, AnEntityGetsOneFootMarkControllerWhichCanBeUnregistered)
{
    MapEventInterface::CreateFootMarkEffectControl(7);
    // The second call finds the controller already on the entity and adds no other. Handle 8 has
    // no entity, so that call does nothing and does not throw.
    MapEventInterface::CreateFootMarkEffectControl(7);
    MapEventInterface::CreateFootMarkEffectControl(8);
    EXPECT_EQ(world->entity->GetComponents<MapEventFootMarkEffectController>().size(), 1u);
    ASSERT_EQ(MapEventInterface::Instance()->controllers().size(), 1u);

    MapEventInterface::Instance()->RemovePlayerEffect(7);
    EXPECT_TRUE(MapEventInterface::Instance()->controllers().empty());
    // Removing the effect only takes the controller out of the registry; the component stays on
    // the entity.
    EXPECT_TRUE(world->entity->GetComponent<MapEventFootMarkEffectController>());
}

} // namespace
} // namespace Palomir::MapEventTests
