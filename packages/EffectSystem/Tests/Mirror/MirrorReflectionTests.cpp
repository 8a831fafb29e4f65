/*
 * Puts mirrors in front of a tagged main camera, steps frames and reads back what each mirror set
 * up: its reflection camera, the shared texture, the material values and the shader level. A
 * mirror does its work as a frame is drawn, so a test changes its inputs first, steps, and only
 * then checks. The reflection texture and the mirror instance are reached through statics, which
 * is why disabling one mirror can be seen from another.
 */
#include "EffectSystem/Runtime/Mirror/MirrorReflection.h"
#include "Engine/Rendering/GL.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Skybox.h"
#include "Engine/Scenes/Transform.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem::Tests
{
namespace
{
using namespace TestSupport;

// Holds one main camera and one material. Mirrors added to the same stage share that material and
// its shader, so a test that needs an untouched shader level builds a second stage.
struct MirrorStage
{
    MirrorStage()
    {
        camera->sceneObject()->setTag(std::string(Camera::k_MainTag));
        camera->transform()->SetPositionAndRotation({0, 5, -10}, Quaternion::Euler(20, 0, 0));
        // The reflection camera is expected at depth 2, one below this, which places it ahead of
        // the main camera in drawing order.
        camera->depth = 3;
    }

    Ref<MirrorReflection> AddMirror(Vector3 position = Vector3::zero)
    {
        const auto surface = SceneObject::Create("Water");
        surface->transform()->setPosition(position);
        // The material has to be on the renderer before the mirror is added: oceanMaterial is
        // expected to hold it before a frame has run.
        surface->AddComponent<MeshRenderer>()->setSharedMaterial(material);
        return surface->AddComponent<MirrorReflection>();
    }

    Ref<Material> material = New<Material>(New<Shader>());
    Ref<Camera> camera = SceneObject::Create("Main")->AddComponent<Camera>();
};

TEST(MirrorReflection, TheReflectionCameraSeesTheMirroredViewClippedAtTheSurface)
{
    MirrorStage stage;
    const auto mirror = stage.AddMirror({0, 1, 0});
    EXPECT_EQ(mirror->oceanMaterial, stage.material);
    StepFrame();

    const Ref<Camera> reflection = mirror->reflectionCamera();
    ASSERT_TRUE(reflection);
    EXPECT_EQ(reflection->depth, 2);
    // Bit 4 of the mask, value 16, must be clear, so objects on layer 4 stay out of the
    // reflection.
    EXPECT_EQ(reflection->cullingMask & (1 << 4), 0);
    EXPECT_NE(reflection->GetComponent<ReflectionCameraControl>(), nullptr);
    EXPECT_EQ(reflection->sceneObject()->hideFlags, HideFlags::HideAndDontSave);
    EXPECT_THAT(reflection->sceneObject()->name(), testing::StartsWith("Mirror Refl Camera id"));

    // A point above the water seen through the mirror lands where its image below the plane y = 1.1 would.
    const Vector3 above(1, 3, 4);
    // The plane lies 0.1 above the surface at y = 1. Height 3 is 1.9 above that plane, so its
    // image is 1.9 below it, at 2.2 - 3 = -0.8.
    const Vector3 image(1, 2 * 1.1f - 3, 4);
    const Vector3 viaMirror = reflection->worldToCameraMatrix().MultiplyPoint3x4(above);
    EXPECT_THAT(viaMirror, IsNear(stage.camera->worldToCameraMatrix().MultiplyPoint3x4(image), 1e-3f));
    // The oblique near plane lies on the surface: what the mirror shows below the water is clipped.
    const auto clipDepth = [&](Vector3 world) {
        // Dividing by w gives normalised depth, where -1 is the near plane and anything smaller is
        // cut away. The point at height 3 must come out above -1 and the one at 0.5, under the
        // surface, below it.
        const Vector4 clip =
            reflection->projectionMatrix() * (Vector4(reflection->worldToCameraMatrix().MultiplyPoint3x4(world), 1.0f));
        return clip.z / clip.w;
    };
    EXPECT_GT(clipDepth({0, 3, 5}), -1.0f);
    EXPECT_LT(clipDepth({0, 0.5f, 5}), -1.0f);

    const Ref<RenderTexture> texture = MirrorReflection::reflectionTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 128);
    EXPECT_EQ(texture->depth(), 16);
    EXPECT_EQ(stage.material->GetTexture("_ReflectionTex"), texture);
    // Halving and then adding a half moves normalised coordinates from -1..1 to 0..1, the range of
    // texture look-ups: -1 becomes 0 and 1 stays 1. The view used is the main camera's own, not
    // the mirrored one.
    const Matrix4x4 expected = Matrix4x4::TRS({0.5f, 0.5f, 0.5f}, Quaternion::identity, {0.5f, 0.5f, 0.5f}) *
                               stage.camera->projectionMatrix() * stage.camera->worldToCameraMatrix();
    EXPECT_EQ(stage.material->GetMatrix("_ProjMatrix"), expected);
    EXPECT_THAT(reflection->transform()->position(), IsNear(stage.camera->transform()->position()));
    EXPECT_EQ(reflection->targetTexture, texture); // Set once the reflection camera has drawn.
    // A mirrored view reverses triangle winding, so culling is inverted for the reflection alone.
    // Left inverted, it would turn every later draw inside out.
    EXPECT_FALSE(GL::invertCulling());
}

TEST(MirrorReflection, AlphaAndTheSwitchSetTheShaderLevelEvenWithoutAReflection)
{
    MirrorStage stage;
    const auto mirror = stage.AddMirror();
    mirror->alpha = 1.4f;
    StepFrame();
    // The clamped value is written back to the field: 1.4 becomes 1, which counts as opaque and
    // selects level 200. An alpha below 1 selects 250.
    EXPECT_EQ(mirror->alpha, 1);
    EXPECT_EQ(stage.material->shader->maximumLOD, 200);
    mirror->alpha = 0.6f;
    StepFrame();
    EXPECT_EQ(stage.material->shader->maximumLOD, 250);
    EXPECT_FLOAT_EQ(stage.material->GetFloat("_Alpha"), 0.6f);

    // Without a reflection the levels are 100 when opaque and 150 when translucent, again 50
    // apart. The new stage brings its own shader, so the 250 set above can't leak in.
    MirrorStage off;
    const auto plain = off.AddMirror();
    plain->enableMirrorReflection = false;
    StepFrame();
    EXPECT_EQ(off.material->shader->maximumLOD, 100);
    plain->alpha = 0.5f;
    StepFrame();
    EXPECT_EQ(off.material->shader->maximumLOD, 150);
    EXPECT_FLOAT_EQ(off.material->GetFloat("_Alpha"), 0.5f);
    EXPECT_FALSE(plain->reflectionCamera());
}

TEST(MirrorReflection, MirrorsShareOneTextureThatDisablingEitherDestroys)
{
    MirrorStage stage;
    const auto first = stage.AddMirror();
    const auto second = stage.AddMirror({5, 0, 0});
    StepFrame();
    const Ref<RenderTexture> texture = MirrorReflection::reflectionTexture();
    ASSERT_TRUE(texture);
    EXPECT_NE(first->reflectionCamera(), second->reflectionCamera());
    const Ref<Camera> firstCamera = first->reflectionCamera();
    first->setEnabled(false);
    // A Ref to a destroyed object tests false, so these local handles show destruction and not
    // merely that the mirror let go of them.
    EXPECT_FALSE(texture);
    EXPECT_FALSE(firstCamera);
    EXPECT_FALSE(MirrorReflection::reflectionTexture());
    // The second mirror is still enabled and makes a new shared texture on the next frame, while
    // the instance remains the disabled first mirror.
    StepFrame();
    EXPECT_TRUE(MirrorReflection::reflectionTexture());
    EXPECT_EQ(MirrorReflection::instance(), first);
}

TEST(MirrorReflection, TheSkyBoxFollowsTheMainCamerasOwn)
{
    MirrorStage stage;
    const auto mirror = stage.AddMirror();
    StepFrame();
    const auto sky = mirror->reflectionCamera()->GetComponent<Skybox>();
    ASSERT_TRUE(sky);
    // The reflection camera has a sky box from the start, but it stays off as long as the main
    // camera has none.
    EXPECT_FALSE(sky->enabled());
    const auto mainSky = stage.camera->AddComponent<Skybox>();
    mainSky->material = New<Material>(New<Shader>());
    stage.camera->backgroundColor = Color::red;
    StepFrame();
    EXPECT_TRUE(sky->enabled());
    EXPECT_EQ(sky->material, mainSky->material);
    EXPECT_EQ(mirror->reflectionCamera()->backgroundColor, Color::red);
}
} // namespace
} // namespace Palomir::EffectSystem::Tests
