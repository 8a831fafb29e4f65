/*
 * Checks the state that lights, renderers, materials and meshes hold and hand on to their copies,
 * without stepping a frame. A test builds its own scene objects, sets their fields directly, then
 * reads them back from the original, from a clone, or after something they refer to has been
 * destroyed. The light list, render settings, lightmaps and batching record are reached through
 * static members rather than an instance, so the tests that compare them whole count on finding
 * them empty or at their defaults.
 */
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Rendering/LODGroup.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Lightmaps.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/StaticBatching.h"
#include "Engine/Scenes/Instantiate.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;

TEST(Light, StandsInTheLightListWhileActiveAndEnabled)
{
    // The exact match below also fixes the order: lights are listed as they were added, sun first.
    const Ref<Light> sun = SceneObject::Create("Sun")->AddComponent<Light>();
    const Ref<Light> lamp = SceneObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->range = 12.0f;
    EXPECT_THAT(Light::allLights(), testing::ElementsAre(sun, lamp));

    // A light leaves the list in two ways, and each is tried once: by its own enabled switch, and
    // through the active flag of the object it sits on.
    sun->setEnabled(false);
    lamp->sceneObject()->SetActive(false);
    EXPECT_THAT(Light::allLights(), testing::IsEmpty());

    // The source object is inactive at this point, which must not stop its light's fields from
    // being cloned.
    const Ref<Light> copy = Instantiate(lamp->sceneObject())->GetComponent<Light>();
    EXPECT_EQ(copy->type, LightType::Point);
    EXPECT_FLOAT_EQ(copy->range, 12.0f);
}

TEST(RenderSettings, KeepsTheFogAmbientAndReflectionLastSet)
{
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::customReflection(), nullptr);
    const Ref<Texture> cube = New<Texture>(16, 16);
    RenderSettings::setCustomReflection(cube);
    RenderSettings::defaultReflectionMode = DefaultReflectionMode::Custom;
    EXPECT_EQ(RenderSettings::customReflection(), cube);
    // The setting still refers to the texture when it is destroyed. The getter must then give
    // null, although nobody reset it and the mode is still Custom.
    DestroyImmediate(cube);
    EXPECT_EQ(RenderSettings::customReflection(), nullptr);
}

TEST(LightmapSettings, HoldsTheScenesLightmapsAndMode)
{
    const Ref<Texture> color = New<Texture>(8, 8);
    // The second entry is left at its defaults: it counts towards the size of 2, and its shadow
    // mask reads as null.
    LightmapSettings::setLightmaps({{.lightmapColor = color}, {}});
    LightmapSettings::lightmapsMode = LightmapsMode::NonDirectional;
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 2U);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor, color);
    EXPECT_EQ(LightmapSettings::lightmaps()[1].shadowMask, nullptr);
}

TEST(StaticBatchingUtility, RecordsEachRequestInOrder)
{
    const Ref<SceneObject> root = SceneObject::Create("Root");
    const Ref<SceneObject> part = SceneObject::Create("Part", root->transform());
    StaticBatchingUtility::Combine(root);
    // An explicit list is recorded as given, so the part passed twice appears twice. The overload
    // taking only a root is what marks a request as covering the whole hierarchy.
    StaticBatchingUtility::Combine({part, part}, root);

    const auto& calls = StaticBatchingUtility::calls();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_TRUE(calls[0].isWholeHierarchy);
    EXPECT_EQ(calls[0].root, root);
    EXPECT_FALSE(calls[1].isWholeHierarchy);
    EXPECT_THAT(calls[1].sceneObjects, testing::ElementsAre(part, part));
    StaticBatchingUtility::ClearCalls();
    EXPECT_TRUE(StaticBatchingUtility::calls().empty());
}

TEST(Renderer, KeepsItsLightmapAndProbeStateThroughAClone)
{
    const Ref<MeshRenderer> renderer = SceneObject::Create("Tile")->AddComponent<MeshRenderer>();
    // These defaults differ from the values set next, so a clone that fell back to them would be
    // noticed.
    EXPECT_EQ(renderer->lightmapIndex, -1);
    EXPECT_EQ(renderer->lightmapScaleOffset, Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    renderer->lightmapIndex = 2;
    renderer->lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0.0f};
    renderer->reflectionProbeUsage = ReflectionProbeUsage::Off;
    renderer->lightProbeUsage = LightProbeUsage::Off;
    renderer->motionVectorGenerationMode = MotionVectorGenerationMode::ForceNoMotion;

    // Cloning is asked of the component, not its object, and gives back the matching component of
    // the copy.
    const Ref<MeshRenderer> copy = Instantiate(renderer);

    EXPECT_EQ(copy->lightmapIndex, 2);
    EXPECT_EQ(copy->lightmapScaleOffset, Vector4(0.5f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(copy->reflectionProbeUsage, ReflectionProbeUsage::Off);
    EXPECT_EQ(copy->lightProbeUsage, LightProbeUsage::Off);
    EXPECT_EQ(copy->motionVectorGenerationMode, MotionVectorGenerationMode::ForceNoMotion);
}

TEST(Material, ReadsItsShadersOwnTagsAndCopiesItsInstancingSwitch)
{
    const Ref<Shader> shader = New<Shader>();
    shader->SetTag("RenderType", "Opaque");
    // Setting a tag a second time replaces its value, so Transparent is what the material reads.
    shader->SetTag("RenderType", "Transparent");
    const Ref<Material> material = New<Material>(shader);
    material->enableInstancing = true;

    EXPECT_EQ(material->GetTag("RenderType"), "Transparent");
    // Neither a tag the shader lacks nor a material made without a shader raises an error.
    EXPECT_EQ(material->GetTag("Queue"), "");
    EXPECT_EQ(New<Material>()->GetTag("RenderType"), "");
    EXPECT_TRUE(material->Copy()->enableInstancing);
}

TEST(Mesh, IsGoneFromEveryFilterOnceDestroyedAtOnce)
{
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->subMeshCount = 3;
    const Ref<MeshFilter> filter = SceneObject::Create("Tile")->AddComponent<MeshFilter>();
    filter->sharedMesh = mesh;
    // The clone is made while the mesh is alive and carries its count of 3.
    EXPECT_EQ(Instantiate(mesh)->subMeshCount, 3);

    DestroyImmediate(mesh);

    // The filter was not told of the destruction. Its reference reads as null as soon as
    // DestroyImmediate returns, with no frame in between.
    EXPECT_EQ(filter->sharedMesh, nullptr);
}

TEST(ParticleSystemRenderer, IsARendererWhoseBoundsAreAPointAtItsObject)
{
    const Ref<SceneObject> sparks = SceneObject::Create("Sparks");
    sparks->transform()->setPosition({1.0f, 2.0f, 3.0f});
    // Held as the base type, so the bounds are asked for through the interface that every renderer
    // shares.
    const Ref<Renderer> renderer = sparks->AddComponent<ParticleSystemRenderer>();
    EXPECT_EQ(renderer->bounds().center, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(renderer->bounds().extents, Vector3::zero);

    const Ref<LODGroup> lods = sparks->AddComponent<LODGroup>();
    // The one level refers to a renderer on the same object that is cloned. Only the number of
    // levels in the copy is compared, not which renderer it refers to.
    lods->lods = {{.screenRelativeTransitionHeight = 0.5f, .renderers = {renderer}}};
    EXPECT_EQ(Instantiate(sparks)->GetComponent<LODGroup>()->lods.size(), 1U);
}

} // namespace

} // namespace Engine
