/*
 * Runs the baker on a one-triangle skinned mesh and checks the recorded graphics commands, the
 * texture it makes and the particle shapes it feeds. A bake draws the posed mesh into a temporary
 * target, masks that into a second one, reads the result back into a texture and releases both
 * targets. Enabling the baker bakes and hands the texture to the shapes, so its fields must be set
 * while it is still asleep; the editor bake makes the texture but leaves the shapes alone. The
 * last test tries the pixel read by itself.
 */
#include "EffectSystem/Runtime/Motion/EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{
namespace
{

using namespace TestSupport;
using Baker = EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture;

/// A baker asleep on a body whose skinned mesh is a single triangle, with one particle system below it.
struct BakeFixture
{
    // The member initialisers have already run here, so the baker and the particle system exist.
    // The object is still inactive, and parenting the skin and the particles below it starts no
    // bake.
    BakeFixture()
    {
        const auto rest = New<Mesh>();
        rest->setVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 2, 0)});
        rest->triangles = {0, 1, 2};
        skin = SceneObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
        skin->sharedMesh = rest;
        skin->transform()->SetParent(baker->transform());
        sparks->transform()->SetParent(baker->transform());
    }

    // Returns a copy of what was recorded since firstCommand. Being a copy, a list taken earlier
    // stays valid and unchanged while later bakes go on recording.
    std::vector<RenderCommand> Commands() const
    {
        const auto& all = Graphics::immediateCommands().commands();
        return {all.begin() + static_cast<std::ptrdiff_t>(firstCommand), all.end()};
    }

    // The first test leaves m_ShaderName alone and still expects this shader on its material, so
    // the name here has to match the baker's default.
    Ref<Shader> shader = Shader::CreateBuiltin("Editor/BakeModelHeightMask");
    Ref<Baker> baker = AddAsleep<Baker>("Body");
    Ref<SkinnedMeshRenderer> skin;
    Ref<ParticleSystem> sparks = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // The command list is reached through a static and may already hold entries, so its length is
    // noted as the point to read from.
    std::size_t firstCommand = Graphics::immediateCommands().commands().size();
    // A baseline for spotting leaked targets: a bake must bring the count back to this number,
    // whatever it was.
    int temporaries = RenderTexture::temporaryCount();
};

TEST(ClipTextureBakes, DrawThePoseIntoATargetMaskItReadItBackAndFeedTheParticleShapes)
{
    BakeFixture fixture;
    SetField(fixture.baker, "m_SkinMeshRenderer", fixture.skin);
    SetField(fixture.baker, "m_Width", 64);
    SetField(fixture.baker, "m_Height", 32);
    SetField(fixture.baker, "m_WorldHeight", 2.5f);
    // Activation enables the baker, which bakes at once. Fields set after this line would come too
    // late for the first texture.
    fixture.baker->sceneObject()->SetActive(true);

    const Ref<Texture2D> clip = fixture.baker->runtimeClipTexture();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->width(), 64);
    EXPECT_EQ(clip->height(), 32);
    EXPECT_EQ(clip->format(), TextureFormat::RGBA32);
    EXPECT_FALSE(clip->hasMipmaps());
    EXPECT_EQ(clip->wrapMode, TextureWrapMode::Clamp);
    EXPECT_EQ(clip->applyCount(), 1);
    EXPECT_EQ(fixture.baker->particleSystems(), std::vector<Ref<ParticleSystem>>{fixture.sparks});
    EXPECT_EQ(fixture.sparks->shape.texture, clip);
    EXPECT_EQ(RenderTexture::temporaryCount(), fixture.temporaries);

    const std::vector<RenderCommand> commands = fixture.Commands();
    // The sequence is fixed: set the target, draw, mask, read back, clear the target. The checks
    // below index into it, so an extra command would shift all of them.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].kind, RenderCommandKind::SetRenderTarget);
    const auto drawn = commands[0].destination.Cast<RenderTexture>();
    // No depth buffer is asked for, and the size is the configured 64 by 32 rather than anything
    // taken from the mesh.
    EXPECT_EQ(drawn->descriptor(),
              (RenderTextureDescriptor{
                  .width = 64, .height = 32, .colorFormat = RenderTextureFormat::ARGB32, .depthBufferBits = 0}));

    EXPECT_EQ(commands[1].kind, RenderCommandKind::DrawMesh);
    EXPECT_EQ(commands[1].destination, drawn);
    EXPECT_EQ(commands[1].pass, 0);
    EXPECT_EQ(commands[1].matrix, Matrix4x4::identity);
    EXPECT_EQ(commands[1].mesh->vertices(), fixture.skin->sharedMesh->vertices());
    EXPECT_NE(commands[1].mesh, fixture.skin->sharedMesh); // a baked copy
    const Ref<Material> material = commands[1].material;
    EXPECT_EQ(material->shader, fixture.shader);
    // The configured m_WorldHeight reaches the shader unchanged as its height factor.
    EXPECT_EQ(material->GetFloat("_HeightFactor"), 2.5f);

    EXPECT_EQ(commands[2].kind, RenderCommandKind::Blit);
    EXPECT_EQ(commands[2].source, drawn);
    EXPECT_EQ(commands[2].material, material);
    EXPECT_EQ(commands[2].pass, 1);
    // The mask pass samples the drawn target while writing, and a target can't reliably be both
    // source and destination of one draw, hence a second of the same description.
    const auto masked = commands[2].destination.Cast<RenderTexture>();
    EXPECT_NE(masked, drawn);
    EXPECT_EQ(masked->descriptor(), drawn->descriptor());

    EXPECT_EQ(commands[3].kind, RenderCommandKind::ReadPixels);
    EXPECT_EQ(commands[3].source, masked);
    EXPECT_EQ(commands[3].destination, clip);
    EXPECT_EQ(commands[3].rect, Vector4(0, 0, 64, 32));

    EXPECT_EQ(commands[4].kind, RenderCommandKind::SetRenderTarget);
    // The read needs its source to be the active target, so clearing it comes last. A target
    // released while still active would leave later draws pointing at it.
    EXPECT_EQ(commands[4].destination, nullptr);
    EXPECT_EQ(Graphics::activeRenderTarget(), nullptr);

    // Enabled again, it bakes the new pose into the same texture, mesh and material.
    fixture.skin->sharedMesh->setVertices({Vector3(0, 0, 0), Vector3(0, 3, 0)});
    fixture.baker->setEnabled(false);
    // Moving the mark between disabling and enabling makes Commands() return the second bake
    // alone, so its indexes line up with those of the first.
    fixture.firstCommand = Graphics::immediateCommands().commands().size();
    fixture.baker->setEnabled(true);
    EXPECT_EQ(fixture.baker->runtimeClipTexture(), clip);
    EXPECT_EQ(clip->applyCount(), 2);
    const std::vector<RenderCommand> again = fixture.Commands();
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(again[1].mesh, commands[1].mesh);
    // The pose now has two vertices instead of three, which tells a fresh bake into the kept mesh
    // from a stale one.
    EXPECT_EQ(again[1].mesh->vertexCount(), 2);
    EXPECT_EQ(again[1].material, material);

    // The texture is made once: baked larger, it refuses the read, and the bake still gives its targets back.
    SetField(fixture.baker, "m_Width", 128);
    // The targets follow the new width of 128 but the texture is still 64 wide, so the read is out
    // of range. It throws halfway through the bake, after both targets were taken, which makes
    // this a test of the clean-up.
    EXPECT_THROW(fixture.baker->Generate(), RangeError);
    EXPECT_EQ(RenderTexture::temporaryCount(), fixture.temporaries);
    EXPECT_EQ(Graphics::activeRenderTarget(), nullptr);
}

TEST(ClipTextureBakes, TheEditorBakeFindsTheSkinAndReplacesTheTexture)
{
    BakeFixture fixture;
    const auto other = Shader::CreateBuiltin("Editor/OtherMask");
    SetField(fixture.baker, "m_ShaderName", std::string("Editor/OtherMask"));
    fixture.baker->sceneObject()->SetActive(true);
    // Without a skinned mesh renderer nothing is baked and the shapes keep their textures.
    EXPECT_EQ(fixture.baker->runtimeClipTexture(), nullptr);
    EXPECT_EQ(fixture.sparks->shape.texture, nullptr);
    EXPECT_TRUE(fixture.Commands().empty());

    // The skin field is still unset: the editor bake finds the renderer below the baker by itself,
    // where enabling did not.
    fixture.baker->BakeEditor();
    const Ref<Texture2D> first = fixture.baker->runtimeClipTexture();
    ASSERT_TRUE(first);
    // No width was set before this bake, so 128 is the baker's default.
    EXPECT_EQ(first->width(), 128);
    EXPECT_EQ(fixture.Commands()[1].material->shader, other);
    SetField(fixture.baker, "m_Width", 16);
    fixture.baker->BakeEditor();
    // The old texture is destroyed and a new one made, which is how a changed width of 16 is
    // accepted here although it threw when baking into the kept texture.
    EXPECT_FALSE(first); // destroyed
    ASSERT_TRUE(fixture.baker->runtimeClipTexture());
    EXPECT_EQ(fixture.baker->runtimeClipTexture()->width(), 16);
    EXPECT_EQ(fixture.sparks->shape.texture, nullptr); // only enabling hands the texture out
    EXPECT_EQ(RenderTexture::temporaryCount(), fixture.temporaries);
}

TEST(ClipTextureBakes, TheEditorPoseTimeRebindsTheAnimatorAndShowsARecordingOfNoTime)
{
    BakeFixture fixture;
    const auto controller = New<AnimatorController>();
    controller->layers.push_back({.name = "Base", .states = {{.name = "idle"}, {.name = "attack"}}});
    const auto animator = fixture.skin->AddComponent<Animator>();
    animator->setController(controller);
    fixture.baker->sceneObject()->SetActive(true);
    // The animator must first leave its starting state. Otherwise finding it in "idle" afterwards
    // would not show that it had been rebound.
    animator->Play("attack");
    animator->Update(0.5f);
    ASSERT_EQ(animator->GetCurrentStateInfo(0).shortNameHash, Animator::StringToHash("attack"));

    fixture.baker->setAnimatorTimeEditor(0.25f);
    EXPECT_EQ(fixture.baker->animatorTimeEditor(), 0.25f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).shortNameHash, Animator::StringToHash("idle"));
    EXPECT_EQ(animator->recorder().mode(), AnimatorRecorderMode::Offline);
    // Start and stop both at 0 mean that the recording spans no time, while the baker still
    // reports the 0.25 it was given.
    EXPECT_EQ(animator->recorder().startTime(), 0.0f);
    EXPECT_EQ(animator->recorder().stopTime(), 0.0f);
}

TEST(ClipTextureBakes, ReadingPixelsStaysInsideTheTargetAndTheTexture)
{
    const auto target = RenderTexture::GetTemporary(8, 8);
    const auto texture = New<Texture2D>(4, 4);
    Graphics::SetRenderTarget(target);
    EXPECT_THROW(texture->ReadPixels(Rect(0, 0, 8, 8), 0, 0), RangeError);  // larger than the texture
    // The region fits the 4 by 4 texture, but 6 + 4 = 10 runs past the target's edge at 8.
    EXPECT_THROW(texture->ReadPixels(Rect(6, 6, 4, 4), 0, 0), RangeError);  // leaves the target
    EXPECT_THROW(texture->ReadPixels(Rect(0, 0, 2, 2), -1, 0), RangeError); // before the texture
    // Touching both edges exactly is allowed: 4 + 4 = 8 ends at the target's border, and the
    // region fills the whole texture.
    texture->ReadPixels(Rect(4, 4, 4, 4), 0, 0);
    Graphics::SetRenderTarget(nullptr);
    texture->MakeUnreadable();
    // An unreadable texture is reported as a wrong state, with a different exception from the one
    // for a region out of bounds.
    EXPECT_THROW(texture->ReadPixels(Rect(0, 0, 1, 1), 0, 0), InvalidOperationError);
    EXPECT_THROW(texture->Apply(), InvalidOperationError);
    RenderTexture::ReleaseTemporary(target);
}

} // namespace
} // namespace Palomir::EffectSystem
