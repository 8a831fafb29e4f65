/*
 * Exercises components that move scene nodes, swap materials or feed shaders from positions. The
 * tests arrange objects, step frames and read back transforms, renderer materials, property blocks
 * or shader globals. Several behaviours span more than one frame, such as hiding a trail after a
 * jump or pausing before an orbit, so the number and order of steps matter. Some state here is
 * global, such as the playing flag and the map camera: the tests that need the flag set it first,
 * and the map camera is cleared again after use.
 */
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Runtime/Motion/EM_FlowRotationBehaviour.h"
#include "EffectSystem/Runtime/Motion/EM_HeightDissolveController.h"
#include "EffectSystem/Runtime/Motion/EM_RendererMotions.h"
#include "EffectSystem/Runtime/Motion/EM_TransformMotions.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{
namespace
{

using namespace TestSupport;

TEST(TrailGuards, HideTrailsAcrossAJumpAndBringThemBackClearedNextFrame)
{
    const auto guard = AddAsleep<EM_TrailRenderersPositionGuard>("Projectile");
    const auto trail = guard->AddComponent<TrailRenderer>();
    guard->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_TRUE(trail->enabled());
    // Waking may already have cleared the trail, so the later check counts from here and not from
    // zero.
    const int clears = trail->clearCount();

    guard->transform()->setPosition({4, 0, 0}); // within the safe distance
    StepFrame();
    EXPECT_TRUE(trail->enabled());
    // The distance is taken from the position of the frame before: from 4 to 10 is 6, beyond the
    // safe distance, while the earlier move of 4 was not.
    guard->transform()->setPosition({10, 0, 0}); // a jump of 6
    StepFrame();
    EXPECT_FALSE(trail->enabled());
    // The trail is hidden for one frame only. It is cleared exactly once on return, so it doesn't
    // draw a streak across the gap.
    StepFrame();
    EXPECT_TRUE(trail->enabled());
    EXPECT_EQ(trail->clearCount(), clears + 1);
}

TEST(TrailGuards, WithoutTrailsTheGuardTurnsItselfOff)
{
    // Made awake straight away, since no field has to be set first.
    const auto guard = SceneObject::Create("Bare")->AddComponent<EM_TrailRenderersPositionGuard>();
    StepFrame();
    EXPECT_FALSE(guard->enabled());
}

TEST(MaterialSwitchers, ApplyAGroupWhenTheWholePartOfTheValueChanges)
{
    const auto switcher = AddAsleep<EM_MaterialSwitcher>("Switch");
    const auto renderer = switcher->AddComponent<MeshRenderer>();
    const auto first = New<Material>();
    const auto second = New<Material>();
    SetField(switcher, "m_TargetRenderer", Ref<Renderer>(renderer));
    // A group wraps its own material list, hence the two pairs of braces around a single material.
    SetField(switcher, "m_MaterialGroup", std::vector<EM_MaterialSwitcher::MaterialGroup>{{{first}}, {{second}}});
    switcher->sceneObject()->SetActive(true);
    StepFrame();
    // The select value hasn't been touched yet, so the first group is applied on its own.
    EXPECT_EQ(renderer->sharedMaterials(), std::vector<Ref<Material>>{first});

    // Emptying the renderer by hand exposes a needless second apply: 0.9 still has the whole part
    // 0, so the list must stay empty.
    renderer->setSharedMaterials({});
    switcher->setMaterialSelectValue(0.9f); // same group: not applied again
    StepFrame();
    EXPECT_TRUE(renderer->sharedMaterials().empty());
    // 1.2 has the whole part 1 and picks the second group.
    switcher->setMaterialSelectValue(1.2f);
    StepFrame();
    EXPECT_EQ(renderer->sharedMaterials(), std::vector<Ref<Material>>{second});
    switcher->setMaterialSelectValue(7.0f); // outside the groups: nothing changes
    StepFrame();
    EXPECT_EQ(renderer->sharedMaterials(), std::vector<Ref<Material>>{second});
}

TEST(FlowRotations, WithoutATargetNothingMovesUntilRespawnedWithOne)
{
    const auto flow = SceneObject::Create("Orbiter")->AddComponent<EM_FlowRotationBehaviour>();
    StepFrame();
    // The first update runs without a target and puts the module into its error state.
    EXPECT_TRUE(flow->updateModule()->hasError());

    const auto target = SceneObject::Create("Target")->transform();
    target->setPosition({3, 0, 0});
    // Supplying the target later isn't enough. The module stays in error and the object stays at
    // the origin until it is respawned.
    flow->setTargetTransform(target);
    StepFrame();
    EXPECT_THAT(flow->transform()->position(), IsNear(Vector3::zero));
    // Respawning clears the error, and the next frame puts the object on its target.
    flow->OnRespawnFromSpawnPool();
    StepFrame();
    EXPECT_THAT(flow->transform()->position(), IsNear(Vector3(3, 0, 0)));
}

// Follows the orbit through its states: catch up with the target, wait 0.5 s, turn once around it
// at radius 2, then wait again. At 360 degrees per second a turn takes one second.
TEST(FlowRotations, OrbitOnlyAfterCatchingUpAndPausingThenPauseAgainAfterATurn)
{
    const auto target = SceneObject::Create("Target")->transform();
    const auto flow = AddAsleep<EM_FlowRotationBehaviour>("Orbiter");
    flow->setFlowMode(FlowMode::eRotateAround);
    flow->setTargetTransform(target);
    flow->setAxisRotationRadius(2);
    flow->setAxisRotationPauseDelay(0.5f);
    flow->setSpeedAround(360);
    flow->sceneObject()->SetActive(true);

    StepSeconds(5.0f);
    const EM_FlowRotationModule& module = *flow->updateModule();
    EXPECT_FALSE(module.isCatchingUp());
    // After five seconds the cycle may be at any point, so the check accepts both states: turning,
    // or waiting at angle 0.
    EXPECT_TRUE(module.isRotateAround() || module.aroundAngle() == 0.0f);

    // Moving the target starts a catch-up; no orbit until it has stood still for the pause.
    target->setPosition({10, 0, 0});
    StepFrame();
    EXPECT_TRUE(module.isCatchingUp());
    EXPECT_FALSE(module.isRotateAround());
    // The limit of 600 frames makes a catch-up that never ends fail at the next check instead of
    // hanging the test.
    for (int frame = 0; frame < 600 && module.isCatchingUp(); ++frame)
    {
        StepFrame();
    }
    EXPECT_FALSE(module.isCatchingUp());
    EXPECT_FALSE(module.isRotateAround());
    // It comes to rest on the orbit circle, not on the target: 2 units from (10, 0, 0) along
    // negative z.
    EXPECT_THAT(flow->transform()->position(), IsNear(Vector3(10, 0, -2), 0.03f));
    bool orbited = false;
    bool pausedAgain = false;
    // The 0.5 s pause and the one-second turn need 1.5 s, and the next pause must also begin
    // within these 120 frames. Both flags keep their value once set, because either state may last
    // only part of the run.
    for (int frame = 0; frame < 120; ++frame)
    {
        StepFrame();
        orbited = orbited || module.aroundAngle() > 0.0f;
        // Counts only once an orbit has been seen, otherwise the pause before the first turn would
        // pass as the second one.
        pausedAgain = pausedAgain || (orbited && !module.isRotateAround());
    }
    EXPECT_TRUE(orbited);
    EXPECT_TRUE(pausedAgain);
}

TEST(ScreenUVs, WriteOnlyWhileTheMainCameraIsActiveEnabledAndTagged)
{
    const auto material = New<Material>();
    const auto mapper = AddAsleep<EM_WorldPositionToScreenUV>("Mapper");
    SetField(mapper, "m_TargetMaterial", material);
    mapper->sceneObject()->SetActive(true);
    StepFrame();
    // With no camera assigned the mapper reports an error and must not create the property on the
    // material.
    EXPECT_TRUE(mapper->hasError());
    EXPECT_FALSE(material->HasProperty("_Float0"));

    const auto cameraObject = SceneObject::Create("Camera");
    const auto camera = cameraObject->AddComponent<Camera>();
    cameraObject->transform()->setPosition({0, 0, -10});
    SetField(mapper, "m_TargetCamera", camera);
    // The earlier error doesn't matter here: a camera is assigned now, but it still lacks the tag,
    // so nothing may be written.
    StepFrame(); // not tagged
    EXPECT_FALSE(material->HasProperty("_Float0"));
    cameraObject->setTag("MainCamera");
    StepFrame();
    // The camera stands 10 units behind the mapper on the z axis and looks straight at it, which
    // maps to the middle of the screen, 0.5 in both directions.
    EXPECT_FLOAT_EQ(material->GetFloat("_Float0"), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Float1"), 0.5f);
}

TEST(TransformMotions, RotateLockFollowTheMapCameraAndAttract)
{
    PmrGameFrame::isPlaying = true;
    const auto spinner = AddAsleep<EM_RotateThis>("Spinner");
    spinner->rotationSpeedY = 90;
    spinner->sceneObject()->SetActive(true);
    // A child of the spinner, so it would turn along with its parent. The lock has to hold its
    // world rotation at identity.
    const auto locker = SceneObject::Create("Locker", spinner->transform())->AddComponent<EM_RotationLocker>();
    const auto attached = SceneObject::Create("Attached")->AddComponent<EM_AttachNodeToMapCamera>();
    const auto camera = SceneObject::Create("Map")->AddComponent<Camera>();
    camera->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 45, 0));
    // Set after the attached object was made, so that component has to pick up the camera while
    // running, not just when it is created.
    PmrEffectSystemGlobal::setMapCamera(camera);
    const auto attract = AddAsleep<EM_Attract>("Attract");
    // No object in this test has the tag, so the effect falls back to its own position, (7, 0, 0).
    SetField(attract, "m_AttractCenterTag", std::string("Nowhere"));
    SetField(attract, "m_Attract_Range", 4.0f);
    attract->transform()->setPosition({7, 0, 0});
    attract->sceneObject()->SetActive(true);

    StepSeconds(1.0f);
    // 90 degrees per second for one second. The angle is summed over many frames, hence the
    // tolerance.
    EXPECT_THAT(spinner->transform()->rotation(), IsNear(Quaternion::Euler(0, 90, 0), 1e-3f));
    EXPECT_THAT(locker->transform()->rotation(), IsNear(Quaternion::identity));
    EXPECT_THAT(attached->transform()->position(), IsNear(Vector3(1, 2, 3)));
    EXPECT_THAT(attached->transform()->rotation(), IsNear(Quaternion::Euler(0, 45, 0)));
    EXPECT_THAT(Shader::globals().GetVector("_Attract_Pos"), IsNear(Vector4(7, 0, 0, 0)));
    EXPECT_EQ(Shader::globals().GetFloat("_Attract_Range"), 4.0f);
    // The map camera is global; clearing it keeps this camera out of later tests.
    PmrEffectSystemGlobal::setMapCamera(nullptr);
}

TEST(ShiftTowardCameras, PlaceTheNodeInFrontOfTheCameraOrLeaveItWithoutOne)
{
    PmrGameFrame::isPlaying = false;
    const auto node = SceneObject::Create("Node")->transform();
    node->setPosition({9, 9, 9});
    const auto shift = AddAsleep<EM_ShiftTowardCamera>("Shift");
    shift->targetNode = node;
    shift->transform()->setPosition({0, 0, 5});
    shift->sceneObject()->SetActive(true);
    // No camera has the main tag yet, so the node must keep the position it was given.
    StepFrame();
    EXPECT_THAT(node->position(), IsNear(Vector3(9, 9, 9)));

    const auto camera = SceneObject::Create("Main");
    camera->setTag("MainCamera");
    camera->AddComponent<Camera>();
    // The second component is added while the object sleeps, so its node and distance are set
    // before it first runs, this time with a camera present.
    shift->sceneObject()->SetActive(false);
    const auto again = shift->sceneObject()->AddComponent<EM_ShiftTowardCamera>();
    again->targetNode = node;
    again->distance = 2;
    // With the first component gone, only the new one moves the node. From here on the object has
    // to be reached through the new component.
    DestroyImmediate(shift);
    again->sceneObject()->SetActive(true);
    StepFrame();
    // The distance runs from the component towards the camera: 5 - 2 = 3. Measured from the camera
    // at the origin it would be 2.
    EXPECT_THAT(node->position(), IsNear(Vector3(0, 0, 3)));
}

TEST(ScaleByNormals, FeedTheGlobalValueOrTheBlocksOfTheRenderersBelow)
{
    const auto scale = AddAsleep<EM_ScaleByNormal>("Swell");
    const auto renderer = SceneObject::Create("Body", scale->transform())->AddComponent<MeshRenderer>();
    const auto own = New<MaterialPropertyBlock>();
    own->SetFloat("_Own", 1);
    renderer->SetPropertyBlock(own);
    scale->setScaleByNormal(0.3f);
    scale->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_FLOAT_EQ(Shader::globals().GetFloat("_ScaleByNormal"), 0.3f);
    // The renderer already has a block with its own value, so having a block proves nothing. What
    // counts is that the global mode didn't add its property there.
    EXPECT_FALSE(renderer->HasPropertyBlock() && [&] {
        const auto block = New<MaterialPropertyBlock>();
        renderer->GetPropertyBlock(block);
        return block->HasProperty("_ScaleByNormal");
    }());

    // In local mode the value goes to the blocks of the renderers below. The block's own value
    // must survive, so it has to be read before it is written.
    scale->localMode = true;
    scale->setScaleByNormal(0.6f);
    StepFrame();
    const auto block = New<MaterialPropertyBlock>();
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block->GetFloat("_ScaleByNormal"), 0.6f);
    EXPECT_EQ(block->GetFloat("_Own"), 1.0f);

    scale->OnDespawnToSpawnPool();
    EXPECT_FALSE(scale->enabled());
}

/// Binds add-ons to one renderer of the playing unit.
class UnitBinding : public IAddonEnableData
{
public:
    // Finds no hard point and nulls the output, so a caller can't go on with an older node.
    bool GetHardPoint(std::string_view /*name*/, Ref<Transform>& node, bool /*findAll*/, bool /*logError*/) override
    {
        node = nullptr;
        return false;
    }
    // Returns whatever the field holds at the time of the call, which lets the test put another
    // renderer in place between two bindings.
    Ref<Renderer> targetMainRenderer() const override { return renderer; }

    Ref<Renderer> renderer;
};

// Binds the add-on three times with different starting materials, because what unbinding restores
// depends on what was found: the full list, only the first material, or the list kept by the
// original assets.
TEST(HeightDissolves, UnbindingRestoresTheMaterialsFoundAtBinding)
{
    const auto dissolveShader = New<Shader>();
    const auto dissolve = New<Material>(dissolveShader);
    const auto clip = New<Texture2D>(4, 4);
    dissolve->SetTexture("_ClipHeightTex", clip);
    const auto body = New<Material>();
    const auto cloth = New<Material>();
    const auto binding = New<UnitBinding>();
    binding->renderer = SceneObject::Create("Unit")->AddComponent<MeshRenderer>();
    binding->renderer->setSharedMaterials({body, cloth});

    const auto addon = AddAsleep<EM_HeightDissolveController>("Dissolve");
    SetField(addon, "m_DissolveMaterial", dissolve);
    SetField(addon, "m_PropertyName", std::string("_Dissolve"));
    SetField(addon, "m_PropertyValue", 2.0f);
    addon->sceneObject()->SetActive(true);
    addon->DisableAddon(); // unbound: only stops updating
    EXPECT_EQ(binding->renderer->sharedMaterials(), (std::vector<Ref<Material>>{body, cloth}));

    addon->EnableAddon(binding);
    // The copied list keeps hold of the materials used while bound, so the first one can still be
    // inspected after the renderer has let go of it.
    const std::vector<Ref<Material>> bound = binding->renderer->sharedMaterials();
    ASSERT_EQ(bound.size(), 2u);
    // The first slot must hold a different material from body, because the keyword and cull
    // changes below must not reach the shared asset. The second slot takes the dissolve material
    // in place of cloth.
    EXPECT_NE(bound[0], body);
    EXPECT_EQ(bound[1], dissolve);
    EXPECT_TRUE(bound[0]->IsKeywordEnabled("ENABLE_HIGHTCLIP"));
    EXPECT_EQ(bound[0]->GetInt("_Cull"), 0);
    EXPECT_EQ(bound[0]->GetTexture("_ClipHeightTex"), clip);

    // The written value is the normalised time multiplied by the property value: 0.25 * 2 = 0.5.
    addon->setNormalizeTime(0.25f);
    StepFrame();
    const auto block = New<MaterialPropertyBlock>();
    binding->renderer->GetPropertyBlock(block);
    EXPECT_EQ(block->GetFloat("_Dissolve"), 0.5f);

    addon->DisableAddon();
    EXPECT_EQ(binding->renderer->sharedMaterials(), (std::vector<Ref<Material>>{body, cloth}));
    // Unbinding also resets the material that was changed, with culling back at 2 and the keyword
    // off, and doesn't only swap the list.
    EXPECT_EQ(bound[0]->GetInt("_Cull"), 2);
    EXPECT_FALSE(bound[0]->IsKeywordEnabled("ENABLE_HIGHTCLIP"));

    // A renderer that still wears the dissolve material gets back only its own first one.
    binding->renderer->setSharedMaterials({body, dissolve});
    addon->EnableAddon(binding);
    addon->DisableAddon();
    EXPECT_EQ(binding->renderer->sharedMaterials(), std::vector<Ref<Material>>{body});

    // With the original assets, those are restored.
    const auto originals = AddAsleep<EM_OriginalAssets>("Originals");
    SetField(originals, "m_SharedMaterials", std::vector<Ref<Material>>{cloth});
    const auto withOriginals = originals->AddComponent<MeshRenderer>();
    // The renderer wears body while the original assets name cloth, so the result shows which of
    // the two was used for restoring.
    withOriginals->setSharedMaterials({body});
    binding->renderer = withOriginals;
    addon->EnableAddon(binding);
    addon->DisableAddon();
    EXPECT_EQ(withOriginals->sharedMaterials(), std::vector<Ref<Material>>{cloth});
}

} // namespace
} // namespace Palomir::EffectSystem
