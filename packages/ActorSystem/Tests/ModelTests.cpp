/*
 * Checks the model behaviour that switches named groups of nodes and materials, collects hang
 * points, writes material values and hangs attachments on a body. Private authored fields are
 * filled by reflection, then public calls are made and the scene objects are inspected. Small test
 * doubles count notifications, look up nodes and record whether they are lit. Pool callbacks are
 * called directly in some tests, while the last one goes through a spawn pool to cover copying a
 * template and reusing the copy.
 */
#include "ActorSystem/Runtime/ModelBehahviour/PmrModelAssetBehaviour.h"
#include "ActorSystem/Runtime/ModelBehahviour/PmrModelSetMaterialOnEnableBehaviour.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "PoolSystem/Tests/PoolStage.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::ActorSystem
{
namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;
using NodeGroups = std::vector<PmrModelAssetBehaviour::NamedNodeGroup>;
using MaterialGroups = std::vector<PmrModelAssetBehaviour::NamedMaterialGroup>;

// Counts the two notifications, so tests can tell one call from several and see that an
// unsuccessful lookup is still followed by its notification.
class CountingModel : public PmrModelAssetBehaviour
{
public:
    void OnModelMaterialChanged() override { ++materialChanges; }
    void OnBindHangNodeFinish(IHardPointFinder&) override { ++bindings; }

    int materialChanges = 0;
    int bindings = 0;
};

// Adds no fields. The registration names the base class, whose private fields the tests fill by
// name on this type.
PMR_REFLECT(CountingModel, PmrModelAssetBehaviour)
{
}

// Finds nodes under its root by name but never a bone, so a hang node can be bound only through
// FindNode.
class Body : public IHardPointFinder
{
public:
    bool FindNode(std::string_view name, Ref<Transform>& node, bool, bool) override
    {
        // Writes the result even on a miss, which leaves the caller's node null.
        return (node = root->Find(name)) != nullptr;
    }

    bool FindBone(std::string_view, Ref<Transform>&, bool, bool) override { return false; }

    Ref<Transform> root = SceneObject::Create("Body")->transform();
};

// Its flag shows whether the model passed on the enable call and the despawn.
class Glow : public AttachmentBehaviorRuntimeComponentBehaviour
{
public:
    void Intitalize(std::span<const Value>) override {}
    void Play(bool) override {}
    void OnTransformHierarchyChange(const Ref<Transform>&) override {}
    void SetEnable(bool val) override { isLit = val; }
    void OnDespawnToSpawnPool() override { isLit = false; }

    bool isLit = false;
};

class Models : public testing::Test
{
protected:
    Ref<SceneObject> AddChild(std::string name) const
    {
        return SceneObject::Create(std::move(name), model->transform());
    }

    Ref<CountingModel> model = SceneObject::Create("Model")->AddComponent<CountingModel>();
    Ref<Renderer> renderer = model->AddComponent<MeshRenderer>();
    Ref<Material> red = New<Material>();
};

// Node b belongs to both groups. The old group has to be hidden before the new one is shown, or b
// would end up hidden.
TEST_F(Models, ANodeInBothGroupsStaysShownAcrossASwitch)
{
    const auto a = AddChild("a");
    const auto b = AddChild("b");
    const auto c = AddChild("c");
    c->SetActive(false);
    // The null entry must be skipped, or c behind it would not be shown.
    SetField(model, "m_NamedNodeGroup", NodeGroups{{"A", {a, b}}, {"B", {b, nullptr, c}}});
    const auto shown = [&] { return std::vector{a->activeSelf(), b->activeSelf(), c->activeSelf()}; };

    model->SetRenderGroupActive("A");
    model->SetRenderGroupActive("B");
    EXPECT_THAT(shown(), ElementsAre(false, true, true));

    model->SetNodeGroupActive("B", false);
    model->SetNodeGroupActive("B");
    // This name matches no group, and no node may be visible after it.
    model->SetNodeGroupActive("Unknown");
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

TEST_F(Models, HidingARenderGroupStillSwitchesItsMaterialsInOnce)
{
    const auto cape = AddChild("Cape");
    SetField(model, "m_NamedNodeGroup", NodeGroups{{"A", {cape}}});
    SetField(model, "m_NamedMaterialGroup", MaterialGroups{{"A", renderer, {red}}});

    // The false applies to the nodes only. The cape is hidden while the renderer still receives
    // red.
    model->SetRenderGroupActive("A", false);
    EXPECT_FALSE(cape->activeSelf());
    EXPECT_EQ(renderer->sharedMaterial(), red);

    // The group is already in use and the other name is unknown, so neither call may count as a
    // further change.
    model->SetMaterialGroupActive("A");
    model->SetMaterialGroupActive("Unknown");
    EXPECT_EQ(model->materialChanges, 1);
}

TEST_F(Models, ANodeBringsItsMaterialsAlongWhenShown)
{
    // The setter works when it is enabled, so it is created asleep and woken only after its fields
    // are filled.
    const auto setter = AddAsleep<PmrModelSetMaterialOnEnableBehaviour>();
    SetField(setter, "m_NamedMaterialGroup", MaterialGroups{{"", renderer, {red}}});
    SetField(setter, "m_MainModelBehaviour", model);
    setter->sceneObject()->SetActive(true);

    EXPECT_EQ(renderer->sharedMaterial(), red);
    EXPECT_EQ(model->materialChanges, 1);
}

TEST_F(Models, HangPointsAreFoundDepthFirstAndOnce)
{
    using Nodes = std::vector<PmrModelAssetBehaviour::Node>;
    // A node that is already authored keeps its place at the front, and the later child of the
    // same name does not replace it.
    const auto authored = AddChild("HP_Back")->transform();
    SetField(model, "m_Roots", Nodes{{"", authored}});
    // Arm is created before HP_Head, so going depth first reaches the hand beneath it ahead of the
    // head.
    SceneObject::Create("HP_Hand", AddChild("Arm")->transform());
    AddChild("HP_Head");
    AddChild("HP_Back");

    model->FindAllHp();
    // A second search must not list the same points again.
    model->FindAllHp();

    const auto named = [](const char* name) { return testing::Field(&PmrModelAssetBehaviour::Node::nodeName, name); };
    EXPECT_THAT(GetField<Nodes>(model, "m_Roots"), ElementsAre(named("HP_Back"), named("HP_Hand"), named("HP_Head")));
    Ref<Transform> node;
    EXPECT_TRUE(model->TryGetChildNode("HP_Back", node));
    EXPECT_EQ(node, authored);
    // Arm is a child but not a hang point. The failed lookup also clears the node left over from
    // the previous one.
    EXPECT_FALSE(model->TryGetChildNode("Arm", node));
    EXPECT_FALSE(node);
}

TEST_F(Models, MaterialValuesKeepWhatEachRendererCarries)
{
    const auto other = AddChild("Hat")->AddComponent<MeshRenderer>();
    const auto block = New<MaterialPropertyBlock>();
    block->SetFloat("_Gloss", 3.0f);
    renderer->SetPropertyBlock(block);
    // Values cannot be written before the model has been created from its pool, which is when it
    // gets ready to write them.
    EXPECT_THROW(model->SetMaterialFloat(model->alphaProprtyId(), 0.5f), NullReferenceError);

    model->OnCreateFromSpawnPool(nullptr);
    model->SetMaterialFloat(model->alphaProprtyId(), 0.5f);
    model->SetMaterialColor(Shader::PropertyToID("_Tint"), Color::red);

    // Reading overwrites the block, so one block serves for both renderers.
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block->GetFloat("_Gloss"), 3.0f);
    other->GetPropertyBlock(block);
    // The gloss belongs to the first renderer alone. Values read from one renderer may not leak
    // into the next.
    EXPECT_FALSE(block->HasProperty("_Gloss"));
    EXPECT_EQ(block->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(block->GetColor("_Tint"), Color::red);
}

TEST_F(Models, AttachmentsHangOnTheBodyUntilDespawn)
{
    const auto body = New<Body>();
    const auto hand = SceneObject::Create("HP_Hand", body->root)->transform();
    hand->setPosition({5, 0, 0});
    const auto sword = AddChild("Sword")->AddComponent<CountingModel>();
    const auto wings = AddChild("Wings")->AddComponent<CountingModel>();
    sword->transform()->setLocalPosition(Vector3::up);
    // HP_Back does not exist on the body and comes first, so a failed lookup must not stop the
    // sword from being hung.
    SetField(model, "m_HangNodes", std::vector<PmrHangNode>{{"HP_Back", wings}, {"HP_Hand", sword}});

    model->BindHangNodes(*body);
    // The local offset is kept under the new parent: the hand at (5, 0, 0) plus (0, 1, 0).
    EXPECT_EQ(sword->transform()->position(), Vector3(5, 1, 0));
    EXPECT_EQ(wings->transform()->parent(), model->transform());
    EXPECT_EQ(wings->bindings, 1);

    // The despawn has to cope with an attachment that was destroyed in the meantime and still
    // bring the sword home.
    DestroyImmediate(wings->sceneObject());
    model->OnDespawnToSpawnPool();
    EXPECT_EQ(sword->transform()->parent(), model->transform());
    EXPECT_EQ(sword->transform()->position(), Vector3::up);

    model->BindHangNodes(*body);
    EXPECT_EQ(sword->transform()->parent(), hand);
}

TEST_F(Models, OnlyAddedModifiersAreFoundAndTold)
{
    // Until one is added, each request makes a new modifier that the model does not keep. The
    // stray one therefore hears nothing later on.
    const auto stray = model->GetAttachmentBehaviorModifier<Glow>();
    const auto glow = model->GetAttachmentBehaviorModifier<Glow>();
    model->AddAttachmentBehaviorModifier(glow);
    EXPECT_EQ(model->GetAttachmentBehaviorModifier<Glow>(), glow);

    model->SetAttachmentBehaviorModifierEnable(true);
    EXPECT_TRUE(glow->isLit);
    EXPECT_FALSE(stray->isLit);

    model->OnDespawnToSpawnPool();
    EXPECT_FALSE(glow->isLit);
}

TEST_F(Models, DrawTheirBoundsWhenSelected)
{
    // The corner is the centre less half the size: (0, 1, 0) - (1, 1, 1) = (-1, 0, -1).
    model->modelBounds = Bounds(Vector3::up, {2, 2, 2});
    EditorCalls::DrawGizmos(*model->sceneObject(), true);
    ASSERT_EQ(Gizmos::commands().size(), 1u);
    EXPECT_EQ(Gizmos::commands()[0].start, Vector3(-1, 0, -1));
}

TEST(PooledModels, SwitchTheirOwnNodesAndKeepTheirVariantAcrossARespawn)
{
    const LogCapture log;
    const auto knights = AddTemplate(WakeSpawnPool("Bodies"), "Knight");
    const auto helmet = SceneObject::Create("Helmet", knights->templateTransform);
    const auto hood = SceneObject::Create("Hood", knights->templateTransform);
    hood->AddComponent<MeshRenderer>();
    SetField(knights->templateTransform->AddComponent<PmrModelAssetBehaviour>(), "m_NamedNodeGroup",
             NodeGroups{{"Helmet", {helmet}}, {"Hood", {hood}}});

    const auto asset = SpawnAsset(knights);
    const auto knight = asset->GetBehaviour<PmrModelAssetBehaviour>();
    knight->SetRenderGroupActive("Helmet");
    asset->Despawn();
    // The pool must return the same copy, or the knight held here would be a different object from
    // the one in use.
    ASSERT_EQ(SpawnAsset(knights), asset);
    // The choice of Helmet has to outlive the respawn, because the model can hide the old group
    // only if it still knows which one was shown.
    knight->SetRenderGroupActive("Hood");

    EXPECT_FALSE(knight->transform()->Find("Helmet")->sceneObject()->activeSelf());
    // The groups of the copy must point at its own nodes. If they still pointed at the template,
    // its helmet would be hidden instead.
    EXPECT_TRUE(helmet->activeSelf());
    // Only Hood carries a renderer, and it is counted in the copy.
    EXPECT_EQ(knight->renderers()->size(), 1u);
    EXPECT_THAT(log.errors(), IsEmpty());
}

} // namespace
} // namespace Palomir::ActorSystem
