/*
 * Exercises entities from several sides: pointers that must expire with a pooled life, named child
 * roots, worlds registered by name, and relays that turn physics contacts into events. Each test
 * sets up its own objects and then changes them in a fixed order, since the results depend on what
 * happened before, such as a despawn, a rename or a first contact.
 */
#include "Core/Runtime/GameEntity/ContactRelayBehaviour.h"
#include "Core/Runtime/GameEntity/PmrEntityBehaviour.h"
#include "Core/Runtime/GameEntity/PmrEntityPtr.h"
#include "Core/Runtime/GameEntity/PmrEntityWorldBehaviour.h"
#include "Core/Tests/GameEntity/BallEntity.h"
#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scenes/Instantiate.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

TEST(Entities, PointerDoesNotReachTheEntitysNextLife)
{
    const auto entity = New<BallEntity>();
    entity->OnCreateFromEntityPool();
    // Held across the despawn and respawn below, as an effect aiming at the entity would hold it.
    // It must stay invalid even though the same entity object is live again.
    const Ref<IEffectTargetPtr> aim = entity->entityPtr();
    EXPECT_TRUE(aim->isTargetVaild());
    EXPECT_EQ(aim->hitMassCenter(), Vector3(0, 2, 0));

    entity->OnDespawnToEntityPool();
    entity->OnRespawnFromEntityPool();
    EXPECT_FALSE(aim->isTargetVaild());
    EXPECT_THROW(aim->hitMassCenter(), NullReferenceError);
    // The pointer of the new life does work: the point lies 0.5 from the centre at (0, 2, 0).
    EXPECT_TRUE(entity->entityPtr()->IsInHitMassRadius({0, 2.5f, 0}));
}

TEST(Entities, RootsAreFoundByNameOrFallBackOnTheEntity)
{
    const auto authored = SceneObject::Create()->AddComponent<PmrEntityBehaviour>();
    const auto child = [&](const char* name) { return SceneObject::Create(name, authored->transform())->transform(); };
    // Both nodes are called "Body", and the lookup takes the first, "A".
    SetField(authored, "m_Roots", std::vector<PmrEntityBehaviour::Node>{{"Body", child("A")}, {"Body", child("B")}});
    const auto entity = Instantiate(authored);

    Ref<Transform> node;
    // Instantiating has to redirect the stored nodes to the copy's own children; a node still
    // pointing at the authored object would fail this comparison.
    EXPECT_TRUE(entity->TryFindRoot("Body", node) && node == entity->transform()->Find("A"));
    entity->HideRoot("Body");
    EXPECT_FALSE(node->sceneObject()->activeSelf());
    EXPECT_TRUE(entity->sceneObject()->activeSelf());

    // The lookup is case-sensitive, and a miss also resets the output, which still held "A" from
    // the call above.
    EXPECT_TRUE(!entity->TryFindRoot("body", node) && !node);
    // With no root of that name the whole entity is hidden instead, whereas hiding "Body" left the
    // entity itself active.
    entity->HideRoot("body");
    EXPECT_FALSE(entity->sceneObject()->activeSelf());
    EXPECT_NO_THROW(entity->OnDespawn());
}

TEST(Entities, WorldKeepsItsNameUntilItIsDestroyed)
{
    const LogCapture log;
    const auto makeWorld = [] { return SceneObject::Create("Field")->AddComponent<PmrEntityWorldBehaviour>(); };
    const auto first = makeWorld();
    // The second world fails to register and logs the error. Destroying it must not take away the
    // entry that belongs to the first, as the lookup below confirms.
    DestroyImmediate(makeWorld());
    EXPECT_EQ(log.Count("DuplicateKeyError"), 1);
    EXPECT_TRUE(PmrEntityWorldBehaviour::GetWorld("Field") == first);

    // The entry was made under "Field", so destruction has to remove that name and not the current
    // one; otherwise a stale entry would block the reloaded world.
    first->setName("Renamed");
    DestroyImmediate(first);
    Ref<PmrEntityWorldBehaviour> found;
    EXPECT_FALSE(PmrEntityWorldBehaviour::TryGetWorld("Field", found));
    EXPECT_THROW(PmrEntityWorldBehaviour::GetWorld("Field"), KeyError);

    const auto reloaded = makeWorld();
    EXPECT_TRUE(PmrEntityWorldBehaviour::TryGetWorld("Field", found) && found == reloaded);
}

TEST(Entities, ContactRelaysFilterTheirEventsAndLogOnRequest)
{
    const LogCapture log;
    const auto own = SceneObject::Create()->AddComponent<BoxCollider>();
    const auto wall = SceneObject::Create("Wall")->AddComponent<BoxCollider>();
    const auto collisions = own->AddComponent<PmrColliderCollisionBehaviour>();
    const auto triggers = own->AddComponent<PmrColliderTriggerBehaviour>();
    std::string raised;
    collisions->onCollisionEnter += [&] { raised += "E"; };
    collisions->onCollisionStay += [&] { raised += "S"; };
    collisions->onCollisionExit += [&] { raised += "X"; };
    triggers->onTriggerEnter += [&] { raised += "e"; };
    triggers->onTriggerStay += [&] { raised += "s"; };
    triggers->onTriggerExit += [&] { raised += "x"; };
    const auto touch = [&] {
        for (const ContactPhase phase : {ContactPhase::Begin, ContactPhase::Stay, ContactPhase::End})
        {
            // One contact point per phase, which yields one debug line for each of the three
            // phases once logging is on; overlaps carry no points and draw none.
            Physics::InjectContact(phase, own, wall, {{Vector3::zero, Vector3::up}});
            Physics::InjectOverlap(phase, own, wall);
        }
    };
    touch();
    EXPECT_TRUE(log.lines().empty() && DebugLines::lines().empty());

    SetField(collisions, "m_EnableDebugLog", true);
    SetField(triggers, "m_EnableDebugLog", true);
    // A filter that returns false holds back its event, and an unset one lets it through. The
    // second round therefore raises "EesX", without 'S' and 'x'.
    collisions->onCollisionStayAction = [](const Collision&) { return false; };
    triggers->onTriggerEnterAction = [&](const Ref<Collider>& other) { return other == wall; };
    triggers->onTriggerExitAction = [](const Ref<Collider>&) { return false; };
    touch();
    EXPECT_EQ(raised, "EeSsXxEesX");
    EXPECT_EQ(DebugLines::lines().size(), 3U);
    // Six messages appear although two events were held back, so logging does not depend on the
    // filters.
    EXPECT_THAT(log.messages(), ElementsAre("OnCollisionEnter Wall", "OnTriggerEnter Wall", "OnCollisionStay Wall",
                                            "OnTriggerStay Wall", "OnCollisionExit Wall", "OnTriggerExit Wall"));
}

} // namespace

} // namespace Palomir
