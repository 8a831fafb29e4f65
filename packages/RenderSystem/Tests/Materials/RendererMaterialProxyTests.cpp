/*
 * Checks proxies that give a renderer cloned materials, so that properties can be changed without
 * touching the shared ones. A proxy remembers the renderer's shared materials at Initialize,
 * clones them when a setter or a switch first needs clones, and changes what the renderer draws
 * only at a switch. Groups forward the same calls to one proxy per renderer given. Proxies, groups
 * and clones go back to static pools on Recycle, so what one user leaves behind can reach the
 * next, and much of the checking concerns what must be stripped or refused there.
 */
#include "Base/Errors.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "RenderSystem/Runtime/Materials/PmrRendererMaterialProxy.h"
#include "RenderSystem/Runtime/Shaders/PmrShader.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;

class RendererMaterialProxies : public testing::Test
{
protected:
    RendererMaterialProxies()
    {
        // Materials taken from the pool without a source carry this shader, so it has to exist
        // before any test asks for one.
        Shader::CreateBuiltin(std::string(PmrShader::DefaultShaderName));
        wood->setMainTexture(New<Texture2D>(4, 4));
        wood->SetFloat(k_Alpha, 0.5f);
        renderer->setSharedMaterials({wood, stone});
        proxy->Initialize(renderer);
    }

    static Ref<Material> MakeMaterial(std::string shaderName)
    {
        return New<Material>(Shader::CreateBuiltin(std::move(shaderName)));
    }

    const int k_Alpha = Shader::PropertyToID("_Alpha");
    const int k_Tint = Shader::PropertyToID("_Tint");
    const Ref<Material> wood = MakeMaterial("Wood");
    const Ref<Material> stone = MakeMaterial("Stone");
    const Ref<MeshRenderer> renderer = SceneObject::Create("Model")->AddComponent<MeshRenderer>();
    const Ref<PmrRendererMaterialProxy> proxy = PmrRendererMaterialProxy::Get();
};

TEST_F(RendererMaterialProxies, CloneOncePerChangeAndSwitchBetweenClonesAndSharedMaterials)
{
    proxy->SetColor(k_Tint, Color::red);
    ASSERT_EQ(proxy->instancedMaterials.size(), 2);
    // A copy of the list, not of the materials: it tells whether later calls replace the clones,
    // and reads through it see the proxy's changes.
    const MaterialList clones = proxy->instancedMaterials;
    proxy->SetColor(k_Tint, Color::blue);
    EXPECT_EQ(proxy->instancedMaterials, clones);
    EXPECT_EQ(clones[0]->shader, wood->shader);
    EXPECT_EQ(clones[0]->GetFloat(k_Alpha), 0.5f);
    EXPECT_FALSE(wood->HasProperty(k_Tint));
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(wood, stone)) << "the renderer is untouched until a switch";

    proxy->SwitchToInstancedMaterials();
    EXPECT_EQ(renderer->sharedMaterials(), clones);
    // Reading materials() returns these same clones instead of making further copies, so later
    // changes through the proxy still reach what is drawn.
    EXPECT_EQ(renderer->materials(), clones) << "the clones are the renderer's own";
    proxy->SwitchToSharedMaterials();
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(wood, stone));
    // Switching back reuses the clones, so the blue set before the first switch is still there.
    proxy->SwitchToInstancedMaterials();
    EXPECT_EQ(renderer->sharedMaterials()[1]->GetColor(k_Tint), Color::blue);

    // With three arguments the middle one is the material slot: only clone 1 changes and clone 0
    // keeps the 0.5 copied from wood.
    proxy->SetFloat(k_Alpha, 1, 0.25f);
    EXPECT_EQ(clones[1]->GetFloat(k_Alpha), 0.25f);
    EXPECT_EQ(clones[0]->GetFloat(k_Alpha), 0.5f);
    // Two clones make 0 and 1 the valid slots; slot 2 throws and leaves the existing colours as
    // they were.
    EXPECT_THROW(proxy->SetColor(k_Tint, 2, Color::green), RangeError);
    EXPECT_EQ(clones[1]->GetColor(k_Tint), Color::blue);
}

TEST_F(RendererMaterialProxies, ShareTheCallersExternalListAndFallBackToTheirOwn)
{
    const auto glass = MakeMaterial("Glass");
    proxy->externalSharedMaterials->push_back(glass);
    proxy->SetupExternalMaterials(proxy->externalSharedMaterials);
    // Clones are made here from the external list, so there is one, for glass, although the
    // renderer has two materials of its own.
    proxy->EnableKeyword("GLOW");
    ASSERT_EQ(proxy->instancedMaterials.size(), 1);
    EXPECT_EQ(proxy->instancedMaterials[0]->shader, glass->shader);
    EXPECT_TRUE(proxy->instancedMaterials[0]->IsKeywordEnabled("GLOW"));
    proxy->SwitchToSharedMaterials();
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(glass));

    // The list is shared: what the caller adds later shows at the next switch.
    const auto caller = std::make_shared<MaterialList>(MaterialList{stone});
    proxy->SetupExternalMaterials(caller);
    caller->push_back(glass);
    proxy->SwitchToSharedMaterials();
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(stone, glass));
    // Setting up the external list dropped the old clone, and this setter makes new ones from the
    // list as it is now. Had they been made at setup, before glass was added, there would be one
    // instead of two.
    proxy->DisableKeyword("GLOW");
    EXPECT_EQ(proxy->instancedMaterials.size(), 2);

    // Null means no external list: the clones are dropped at once, and the next switch builds them
    // from the materials remembered at Initialize.
    proxy->SetupExternalMaterials(nullptr);
    EXPECT_TRUE(proxy->instancedMaterials.empty());
    proxy->SwitchToInstancedMaterials();
    ASSERT_EQ(proxy->instancedMaterials.size(), 2);
    EXPECT_EQ(proxy->instancedMaterials[0]->shader, wood->shader);
}

TEST_F(RendererMaterialProxies, PoolAtMostSixtyFourSparesAndStripTheirTextures)
{
    // A switch makes the clones by itself; no property has to be set first.
    proxy->SwitchToInstancedMaterials();
    const Ref<Material> woodClone = proxy->instancedMaterials[0];
    EXPECT_NE(woodClone->mainTexture(), nullptr);
    // The clones go to the pool while the renderer still draws with them. Call
    // SwitchToSharedMaterials first, or the renderer shows materials without textures that the
    // pool may hand to someone else.
    proxy->Recycle();
    EXPECT_EQ(proxy->renderer, nullptr);
    EXPECT_TRUE(proxy->sharedMaterials.empty());
    EXPECT_EQ(renderer->sharedMaterials()[0], woodClone) << "recycling does not switch back";
    EXPECT_EQ(woodClone->mainTexture(), nullptr);
    EXPECT_EQ(PmrRendererMaterialProxy::Get(), proxy);

    // The spares come back last in, first out; the first out is the stone clone.
    const auto spare = PmrRendererMaterialProxy::GetMaterialFromPool(nullptr);
    const auto again = PmrRendererMaterialProxy::GetMaterialFromPool(nullptr);
    EXPECT_EQ(again, woodClone);
    EXPECT_EQ(again->mainTexture(), nullptr);
    PmrRendererMaterialProxy::RecycleMaterialInstance(spare);
    // The spare comes back from the pool and takes over shader and texture from wood, so nothing
    // of its earlier use shows.
    EXPECT_EQ(PmrRendererMaterialProxy::CloneMaterialFromPool(wood), spare);
    EXPECT_NE(spare->mainTexture(), nullptr);
    EXPECT_EQ(spare->shader, wood->shader);

    std::vector<Ref<Material>> many;
    // The pool holds at most 64, so taking 65 empties it whatever it held before. The returns
    // below therefore count from 0, and the last material is the one that finds no room.
    for (int index = 0; index < 65; ++index)
    {
        many.push_back(PmrRendererMaterialProxy::GetMaterialFromPool(nullptr));
        EXPECT_EQ(many.back()->shader->name(), PmrShader::DefaultShaderName);
    }
    for (const Ref<Material>& material : many)
    {
        PmrRendererMaterialProxy::RecycleMaterialInstance(material);
    }
    EXPECT_EQ(PmrRendererMaterialProxy::materialInstancePool().size(), 64);
    // The surplus material is looked at after a frame, which gives a deferred destruction time to
    // happen.
    TestSupport::StepFrame();
    EXPECT_EQ(many.back(), nullptr) << "the one beyond the limit is destroyed";
    EXPECT_NE(many.front(), nullptr);
}

TEST_F(RendererMaterialProxies, GroupsForwardToEveryProxyEvenTwiceInitialised)
{
    const auto other = SceneObject::Create("Other")->AddComponent<MeshRenderer>();
    other->setSharedMaterial(stone);
    const std::vector<Ref<Renderer>> renderers{renderer, other};
    const auto group = RendererMaterialProxyGroup::Get();
    group->Initialize(renderers);
    // Initialize appends without clearing or looking for duplicates: the proxies now stand for
    // renderer, other, renderer, other.
    group->Initialize(renderers);
    ASSERT_EQ(group->rendererMaterialProxy().size(), 4);

    group->SetFloat(k_Alpha, 0.75f);
    group->SetColor(k_Tint, 0, Color::green);
    for (const Ref<PmrRendererMaterialProxy>& each : group->rendererMaterialProxy())
    {
        EXPECT_EQ(each->instancedMaterials[0]->GetFloat(k_Alpha), 0.75f);
        EXPECT_EQ(each->instancedMaterials[0]->GetColor(k_Tint), Color::green);
    }
    group->SwitchToInstancedMaterials();
    // Proxies 1 and 3 both serve this renderer. They switch in order, so the clone of the later
    // one stays.
    EXPECT_EQ(other->sharedMaterial(), group->rendererMaterialProxy()[3]->instancedMaterials[0]);
    group->SwitchToSharedMaterials();
    EXPECT_EQ(other->sharedMaterial(), stone);

    // Kept so that the proxy can be looked at after the group has let go of it.
    const auto first = group->rendererMaterialProxy()[0];
    group->Recycle();
    EXPECT_TRUE(group->rendererMaterialProxy().empty());
    EXPECT_EQ(first->renderer, nullptr);
    EXPECT_EQ(RendererMaterialProxyGroup::Get(), group);
}

TEST_F(RendererMaterialProxies, AGroupStillSwitchesItsLiveRenderersOnceOneIsDestroyed)
{
    const auto lost = SceneObject::Create("Lost")->AddComponent<MeshRenderer>();
    lost->setSharedMaterials({stone});
    const auto group = RendererMaterialProxyGroup::Get();
    group->Initialize({lost, renderer});
    group->SwitchToInstancedMaterials();
    // The group still holds a proxy for this renderer, in front of the live one. If the dead
    // renderer raised an error, the loop would stop before the live one was switched.
    DestroyImmediate(lost->sceneObject());
    group->SwitchToSharedMaterials();
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(wood, stone));
    group->SwitchToInstancedMaterials();
    EXPECT_EQ(renderer->sharedMaterials(), group->rendererMaterialProxy()[1]->instancedMaterials);
    group->Recycle();

    // Gives up the fixture's proxy so that Get hands out one without a renderer. That is told
    // apart from a destroyed renderer, which a switch passes over.
    proxy->Recycle();
    EXPECT_THROW(PmrRendererMaterialProxy::Get()->SwitchToSharedMaterials(), NullReferenceError)
        << "a proxy never given a renderer still raises";
}

TEST_F(RendererMaterialProxies, AnEmptyMaterialSlotStaysEmptyInTheClones)
{
    // The hole sits between two materials, so closing it up would move stone from slot 2 to slot
    // 1.
    renderer->setSharedMaterials({wood, nullptr, stone});
    proxy->Initialize(renderer);
    proxy->SetColor(k_Tint, Color::red);
    proxy->EnableKeyword("GLOW");
    ASSERT_EQ(proxy->instancedMaterials.size(), 3u);
    EXPECT_FALSE(proxy->instancedMaterials[1]);
    EXPECT_EQ(proxy->instancedMaterials[2]->GetColor(k_Tint), Color::red) << "the slots keep their places";
    EXPECT_TRUE(proxy->instancedMaterials[2]->IsKeywordEnabled("GLOW"));
    // Setters for all slots pass over the hole, but naming the empty slot itself is an error.
    EXPECT_THROW(proxy->SetFloat(k_Alpha, 1, 0.5f), NullReferenceError);
    proxy->SwitchToInstancedMaterials();
    EXPECT_EQ(renderer->sharedMaterials(), proxy->instancedMaterials);
    proxy->SwitchToSharedMaterials();
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(wood, nullptr, stone));
    proxy->Recycle();
}

TEST_F(RendererMaterialProxies, ARecycledProxyOrGroupGoesToOneUserAndADestroyedCloneIsNotPooled)
{
    proxy->Recycle();
    // The second call must do nothing. Pooled twice, the same proxy would be handed to two users,
    // and the two Get calls below would return equal references.
    proxy->Recycle();
    const auto group = RendererMaterialProxyGroup::Get();
    group->Recycle();
    group->Recycle();
    EXPECT_NE(PmrRendererMaterialProxy::Get(), PmrRendererMaterialProxy::Get());
    EXPECT_NE(RendererMaterialProxyGroup::Get(), RendererMaterialProxyGroup::Get());

    const auto user = PmrRendererMaterialProxy::Get();
    user->Initialize(renderer);
    user->SwitchToInstancedMaterials();
    // Counted after the clones were taken out, so the difference below is just what Recycle puts
    // back. It also leaves room below the pool's limit.
    const std::size_t spares = PmrRendererMaterialProxy::materialInstancePool().size();
    // The clone dies while the proxy still lists it, as can happen when other code destroys a
    // renderer's materials.
    DestroyImmediate(user->instancedMaterials[0]);
    user->SwitchToSharedMaterials();
    user->Recycle();
    EXPECT_EQ(PmrRendererMaterialProxy::materialInstancePool().size(), spares + 1) << "only the live clone is kept";
    // Whatever proxy comes out of the pool must start afresh and make two usable clones, without
    // meeting the destroyed one.
    const auto next = PmrRendererMaterialProxy::Get();
    next->Initialize(renderer);
    next->SetColor(k_Tint, Color::red);
    EXPECT_EQ(next->instancedMaterials.size(), 2);
}

} // namespace

} // namespace Palomir
