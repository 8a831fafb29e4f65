/*
 * Checks how a pooled group applies layers, enabled states, properties and keywords to the
 * renderers under a model. The fixture builds four parts and caches them, so a test starts with
 * the group's one caching already used. The group remembers the layer and enabled state in force
 * and skips a repeat, until its renderers are replaced. Safe mode is a static switch that the
 * groups share.
 */
#include "Engine/Rendering/MeshRenderer.h"
#include "RenderSystem/Runtime/Renderers/RendererGroup.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using testing::ElementsAre;

class RendererGroups : public testing::Test
{
protected:
    RendererGroups()
    {
        for (int index = 0; index < 4; ++index)
        {
            parts.emplace_back(SceneObject::Create("Part", model->transform())->AddComponent<MeshRenderer>());
        }
        // Switched off before the caching, so a later change to part 3 shows that inactive objects
        // are cached too.
        parts[3]->sceneObject()->SetActive(false);
        group->CacheRenderers(model);
    }

    const Ref<SceneObject> model = SceneObject::Create("Model");
    const Ref<RendererGroup> group = RendererGroup::Create();
    RendererList parts;
};

TEST_F(RendererGroups, SkipWhatIsInForceUntilTheRenderersAreReplaced)
{
    group->SetRendererLayer(4);
    group->SetRendererEnable(false);
    EXPECT_EQ(parts[3]->sceneObject()->layer(), 4);
    EXPECT_FALSE(parts[3]->enabled());

    // Changed behind the group's back: if the repeated calls below did any work, these values
    // would be overwritten.
    parts[0]->sceneObject()->setLayer(9);
    parts[0]->setEnabled(true);
    // A layer of -1 changes neither the renderers nor what the group remembers, so the 4 after it
    // is still a repeat.
    group->SetRendererLayer(-1);
    group->SetRendererLayer(4);
    group->SetRendererEnable(false);
    EXPECT_EQ(parts[0]->sceneObject()->layer(), 9);
    EXPECT_TRUE(parts[0]->enabled());

    // Handing back the same renderers still counts as a replacement, so 4 and false are applied
    // again.
    group->SetRenderers(*group->renderers());
    group->SetRendererLayer(4);
    group->SetRendererEnable(false);
    EXPECT_EQ(parts[0]->sceneObject()->layer(), 4);
    EXPECT_FALSE(parts[0]->enabled());
}

TEST_F(RendererGroups, DropDestroyedRenderersOnlyInSafeMode)
{
    DestroyImmediate(parts[0]);
    DestroyImmediate(parts[2]);
    EXPECT_THROW(group->SetRendererLayer(3), NullReferenceError);

    RendererGroup::safeMode = true;
    // A layer other than the 3 that threw, so the call cannot pass for a repeat. The two living
    // renderers keep their order.
    group->SetRendererLayer(4);
    EXPECT_THAT(*group->renderers(), ElementsAre(parts[1], parts[3]));
    EXPECT_EQ(parts[1]->sceneObject()->layer(), 4);
}

TEST_F(RendererGroups, CacheOncePerLifeAndNeverIntoACallersList)
{
    const TestSupport::LogCapture log;
    const auto shared = std::make_shared<RendererList>(RendererList{parts[1]});
    group->SetRenderers(shared);
    group->CacheRenderers(model);
    EXPECT_THAT(log.errors(), ElementsAre("[RendererGroup.CacheRenderers] CacheRenderers already called"));
    EXPECT_EQ(group->renderers(), shared);

    // Recycling lets the group cache once more when the pool hands it out again. The list the
    // caller passed in ends up empty, not filled with the four parts, so its contents must not be
    // counted on after a recycle.
    RendererGroup::Recycle(group);
    ASSERT_EQ(RendererGroup::Create(), group);
    group->CacheRenderers(model);
    EXPECT_EQ(*group->renderers(), parts);
    EXPECT_TRUE(shared->empty());
}

TEST_F(RendererGroups, AnActionThatRecyclesTheGroupEndsTheWalkInEitherMode)
{
    for (const bool safe : {false, true})
    {
        RendererGroup::safeMode = safe;
        const Ref<RendererGroup> walked = RendererGroup::Create();
        walked->CacheRenderers(model);
        const Ref<SceneObject> other = SceneObject::Create("Other");
        const auto stranger = other->AddComponent<MeshRenderer>();
        int calls = 0;
        // Four parts are due, but the action gives the group up at the first, so one call is
        // expected. The walk must notice this although the same group is already in use again.
        walked->SetRendererProperty([&](const Ref<Renderer>&) {
            ++calls;
            RendererGroup::Recycle(walked);
            // The same group, taken again from its pool for another object, is not walked by the first change.
            ASSERT_EQ(RendererGroup::Create(), walked);
            walked->CacheRenderers(other);
        });
        EXPECT_EQ(calls, 1);
        EXPECT_THAT(*walked->renderers(), ElementsAre(stranger));
        RendererGroup::Recycle(walked);
    }
    RendererGroup::safeMode = false;
}

TEST_F(RendererGroups, SetKeywordsOnTheRenderersOwnMaterials)
{
    const auto shared = New<Material>();
    // The null slot must not stop the keyword from reaching the material beside it.
    parts[0]->setSharedMaterials({shared, nullptr});
    group->SetMaterialKeyword("GLOW", true);
    // material() gives the renderer's own copy, so the shared material stays as it was.
    EXPECT_TRUE(parts[0]->material()->IsKeywordEnabled("GLOW"));
    EXPECT_FALSE(shared->IsKeywordEnabled("GLOW"));

    group->SetMaterialKeyword("GLOW", false);
    EXPECT_FALSE(parts[0]->material()->IsKeywordEnabled("GLOW"));
}

} // namespace

} // namespace Palomir
