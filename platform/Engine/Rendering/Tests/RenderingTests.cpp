/*
 * Covers what a normal frame does with cameras and renderers: which cameras take a turn and in
 * what order, what they cull, and which visibility messages go out. Those tests place cameras and
 * renderers, call StepFrame, then read visibility flags or the text gathered by a logging
 * component. Several receivers destroy or switch off objects in the middle of a turn, to show that
 * the pass copes with changes to what it is walking through. The tests for keywords, materials,
 * shader values and render textures need no frame and check copying, pooling and reuse.
 */
#include "Base/Reflection/Reflect.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scenes/Instantiate.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;

using testing::ElementsAre;

// Each message adds a word, so one string shows both order and number: "visible draw draw " is one
// change of visibility followed by two cameras drawing.
struct VisibilityLog : Component, IRendererReceiver
{
    void OnBeforeObjectRender() override { text += "draw "; }
    void OnBecomeVisible() override { text += "visible "; }
    void OnBecomeInvisible() override { text += "invisible "; }

    std::string text;
};

struct CameraBreaker : Component, ICameraReceiver
{
    // Destroys the camera's own object during its turn, before anything has been culled.
    void OnCameraBeforeCull() override { DestroyImmediate(sceneObject()); }
};

Ref<Camera> AddCamera(std::string name = "Camera", float depth = 0)
{
    Ref<Camera> camera = SceneObject::Create(std::move(name))->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
}

TEST(Cameras, ProjectPointsAsTheirMatricesDo)
{
    const auto camera = AddCamera();
    camera->fieldOfView = 90;
    // Turned by 90 degrees about y, the camera looks along +x, so depth is measured in x and the
    // point's z of -5 lies to its right.
    camera->transform()->SetPositionAndRotation({-10, 0, 0}, Quaternion::Euler(0, 90, 0));
    const Vector3 point(0, 2.5f, -5); // Ten ahead and five to the right.

    // In a 1920 by 1080 view, perspective at 90 degrees sees 10 units up at depth 10, so x is 960
    // + 540 * 5 / 10 = 1230 and y is 540 + 540 * 2.5 / 10 = 675. The orthographic pixels
    // correspond to a half height of 5 units: 960 + 540 * 5 / 5 = 1500 and 540 + 540 * 2.5 / 5 =
    // 810.
    for (const auto& [isOrthographic, pixel] : {std::pair(false, Vector2(1230, 675)), {true, {1500, 810}}})
    {
        camera->orthographic = isOrthographic;
        const Vector3 clip = (camera->projectionMatrix() * camera->worldToCameraMatrix()).MultiplyPoint(point);
        const Ray ray = camera->ScreenPointToRay(pixel);

        EXPECT_THAT(camera->WorldToScreenPoint(point), IsNear(Vector3(pixel, 10), 0.01f));
        // The same pixel worked out from the matrices alone, by mapping clip coordinates from -1
        // to 1 onto the screen.
        EXPECT_THAT(Vector2((clip.x + 1) * 960, (clip.y + 1) * 540), IsNear(pixel, 0.01f));
        EXPECT_THAT(camera->ScreenToWorldPoint(Vector3(pixel, 10)), IsNear(point));
        EXPECT_THAT(ray.GetPoint(Vector3::Distance(ray.origin, point)), IsNear(point));
        // Rays start on the near plane and not at the camera itself, in both projections.
        EXPECT_NEAR(ray.origin.x, -10 + camera->nearClipPlane, 1e-4f);
    }
}

TEST(Cameras, MainIsTheFirstEnabledOneWithTheTag)
{
    AddCamera();
    const auto first = AddCamera();
    const auto second = AddCamera();
    // Without the tag no camera counts as main, however many are enabled.
    EXPECT_EQ(Camera::main(), nullptr);

    first->sceneObject()->setTag("MainCamera");
    second->sceneObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // The first camera is still tagged but disabled, so once the second is gone there is no main
    // camera left.
    DestroyImmediate(second);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(RenderPass, VisitsBaseCamerasByDepthEachFollowedByItsStack)
{
    const auto overlay = [](std::string name) {
        // A depth of -5 lies below that of every base camera. An overlay sorted by depth would
        // therefore come first, so its place in the result can only come from a stack.
        Ref<Camera> camera = AddCamera(std::move(name), -5);
        PipelineCameraData::Of(camera)->renderType = CameraRenderType::Overlay;
        return camera;
    };
    AddCamera("late", 2);
    AddCamera("broken", 3)->AddComponent<CameraBreaker>();
    overlay("unstacked");
    const auto off = overlay("off");
    off->setEnabled(false);
    // The stack mixes a disabled camera, a usable one and a null entry; only the usable one takes
    // a turn, right after its base camera. The overlay in no stack is not rendered at all.
    PipelineCameraData::Of(AddCamera("early", 1))->cameraStack = {off, overlay("hud"), nullptr};
    std::vector<std::string> begun;
    int endCount = 0;
    RenderPipeline::onBeginCameraRendering() += [&](const Ref<Camera>& camera) { begun.push_back(camera->name()); };
    RenderPipeline::onEndCameraRendering() += [&](const Ref<Camera>&) { ++endCount; };

    StepFrame();

    // The base cameras were added as late, broken, early, so this order comes from their depths 1,
    // 2 and 3.
    EXPECT_THAT(begun, ElementsAre("early", "hud", "late", "broken"));
    // The camera that destroys itself while culling still gets its end event, which keeps begin
    // and end in pairs.
    EXPECT_EQ(endCount, 4);
}

TEST(RenderPass, CullsByFrustumAndLayerWithoutAllocating)
{
    const auto camera = AddCamera();
    // The second camera sees layer 0 only, so the line is drawn twice until it moves to layer 3,
    // and once after that.
    AddCamera()->cullingMask = Layers::MaskOf(0);
    const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
    const auto log = line->AddComponent<VisibilityLog>();
    const auto step = [&] {
        StepFrame();
        // Takes the text and leaves it empty, so each step reports its own frame alone.
        return std::exchange(log->text, {});
    };

    line->positions = {{0, 0, 10}};
    // Becoming visible is reported once per change, not once per camera.
    EXPECT_EQ(step(), "visible draw draw ");
    line->sceneObject()->setLayer(3);
    EXPECT_EQ(step(), "draw ");
    line->positions = {{0, 0, -10}};
    EXPECT_EQ(step(), "invisible ");
    // Turning the camera towards -z brings the line back into view. The other camera still leaves
    // out layer 3, hence a single draw.
    camera->transform()->LookAt(Vector3::back);
    EXPECT_EQ(step(), "visible draw ");

    // The line was already visible in the frame before, so this measures a settled frame that
    // still culls and draws.
    const AllocationCounter allocations;
    step();
    EXPECT_EQ(allocations.count(), 0u);
    // Switching a renderer off also counts as becoming invisible, and the message comes with the
    // next frame.
    line->setEnabled(false);
    EXPECT_EQ(step(), "invisible ");
}

/// Switches its renderer off when a camera is about to draw it, once armed.
struct SwitchOffWhenDrawn : Component, IRendererReceiver
{
    void OnBeforeObjectRender() override
    {
        if (armed)
        {
            // The camera has already accepted the renderer by now, yet it must not count as
            // visible once the frame is over.
            GetComponent<LineRenderer>()->setEnabled(false);
        }
    }

    bool armed = false;
};

TEST(RenderPass, TurnsInvisibleWhatNoCameraSawWhileAnotherWasSeenAndSwitchedOff)
{
    AddCamera();
    const auto seen = SceneObject::Create("Seen")->AddComponent<LineRenderer>();
    seen->positions = {{0, 0, 10}};
    // Stays unarmed for the first two frames, so that both lines settle as visible before anything
    // changes.
    const auto switcher = seen->AddComponent<SwitchOffWhenDrawn>();
    const auto unseen = SceneObject::Create("Unseen")->AddComponent<LineRenderer>();
    unseen->positions = {{1, 0, 10}};
    const auto log = unseen->AddComponent<VisibilityLog>();
    StepFrame();
    StepFrame(); // A frame in which every visible renderer is seen again.
    EXPECT_EQ(std::exchange(log->text, {}), "visible draw draw ");

    // As many renderers seen as were visible, but the one seen is no longer visible and the other was not seen.
    switcher->armed = true;
    unseen->positions = {{0, 0, -10}};
    StepFrame();
    EXPECT_FALSE(seen->isVisible());
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_EQ(log->text, "invisible ");
}

TEST(RenderPass, TellsAReceiverAddedToARendererThatWasDrawnWithoutOne)
{
    AddCamera();
    const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 10}};
    StepFrame();

    const auto log = line->AddComponent<VisibilityLog>();
    StepFrame();
    // The line became visible before the receiver was added, so that message is not sent late; the
    // receiver only hears of the draw.
    EXPECT_EQ(log->text, "draw ");
    DestroyImmediate(log);
    StepFrame();
    // Visibility belongs to the renderer and does not depend on having a receiver beside it.
    EXPECT_TRUE(line->isVisible());
}

TEST(RenderPass, GoesOnWhenARendererDestroysTheCameraThatCullsIt)
{
    struct Saboteur : Component, IRendererReceiver
    {
        // Sent in the middle of the culling camera's turn, so the camera is gone while renderers
        // remain to be handled.
        void OnBecomeVisible() override { DestroyImmediate(victim); }

        Ref<SceneObject> victim;
    };
    const auto doomed = AddCamera();
    // Gives the doomed camera a distance for layer 0, the layer culling would look up for these
    // lines.
    doomed->layerCullDistances[0] = 50;
    // Depth 1 places this camera after the doomed one, so it shows that the frame carries on.
    AddCamera("Next", 1);
    const auto first = SceneObject::Create()->AddComponent<LineRenderer>();
    const auto second = SceneObject::Create()->AddComponent<LineRenderer>();
    first->positions = second->positions = {{0, 0, 10}};
    first->AddComponent<Saboteur>()->victim = doomed->sceneObject();
    int endCount = 0;
    RenderPipeline::onEndCameraRendering() += [&](const Ref<Camera>&) { ++endCount; };
    const LogCapture log;

    StepFrame();

    // Both turns are ended, that of the destroyed camera included.
    EXPECT_EQ(endCount, 2);
    EXPECT_TRUE(second->isVisible());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(RenderPass, GoesOnWhenAWillRenderReceiverDestroysItsOwnRendererOrAnother)
{
    struct Wrecker : Component, IRendererReceiver
    {
        void OnBeforeObjectRender() override
        {
            ++calls;
            DestroyImmediate(victim);
            // Comes last because it destroys this component too, after which its members must not
            // be touched.
            DestroyImmediate(sceneObject());
        }

        Ref<SceneObject> victim;
        int calls = 0;
    };
    AddCamera();
    AddCamera("Next", 1);
    const auto first = SceneObject::Create()->AddComponent<LineRenderer>();
    const auto second = SceneObject::Create()->AddComponent<LineRenderer>();
    const auto third = SceneObject::Create()->AddComponent<LineRenderer>();
    first->positions = second->positions = third->positions = {{0, 0, 10}};
    const auto wrecker = second->AddComponent<Wrecker>();
    // The victim is the line added after the wrecker's own, so the pass may still have it ahead
    // when it disappears.
    wrecker->victim = third->sceneObject();
    const LogCapture log;

    StepFrame();
    // A second frame shows that nothing left over from the destroyed lines is visited again.
    StepFrame();

    // A reference to a destroyed object tests as false.
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
    EXPECT_TRUE(first->isVisible());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(GlobalKeywords, SwitchOnAndOffWithoutAllocatingOnceKnown)
{
    constexpr std::string_view keyword = "_SKELETON_LIGHT_MAIN_ON"; // Longer than a short string holds in place.
    // The first use makes the keyword known and may allocate, so it is kept outside the counted
    // part.
    Shader::EnableKeyword(keyword);
    Shader::DisableKeyword(keyword);
    EXPECT_FALSE(Shader::IsKeywordEnabled(keyword));
    const AllocationCounter allocations;
    for (int frame = 0; frame < 3; ++frame)
    {
        Shader::EnableKeyword(keyword);
        EXPECT_TRUE(Shader::IsKeywordEnabled(keyword));
        Shader::DisableKeyword(keyword);
        EXPECT_FALSE(Shader::IsKeywordEnabled(keyword));
    }
    EXPECT_EQ(allocations.count(), 0u);
    // Asking about an unknown keyword gives false. It comes after the count has been compared, so
    // it has no part in it.
    EXPECT_FALSE(Shader::IsKeywordEnabled("NEVER_SEEN"));
}

TEST(Renderers, CopyASharedMaterialOnceAndPropertyBlocksEveryTime)
{
    const auto shared = New<Material>(Shader::CreateBuiltin("Lit"));
    shared->SetFloat("_Alpha", 1);
    const auto renderer = SceneObject::Create()->AddComponent<SpriteRenderer>();
    renderer->setSharedMaterial(shared);

    // The first call gives the renderer a copy of its own, and later calls return that same copy:
    // the keyword is still on, and the name carries "(Instance)" only once.
    renderer->material()->EnableKeyword("FOG");
    EXPECT_TRUE(renderer->materials()[0]->IsKeywordEnabled("FOG"));
    EXPECT_FALSE(shared->IsKeywordEnabled("FOG"));
    EXPECT_EQ(renderer->material()->name(), "Lit (Instance)");
    // The copy starts with the values of the shared material.
    EXPECT_EQ(renderer->material()->GetFloat(Shader::PropertyToID("_Alpha")), 1);

    const auto block = New<MaterialPropertyBlock>();
    block->SetColor("_Color", Color::red);
    renderer->SetPropertyBlock(block);
    // The block was copied when it was set, so turning it blue does not reach the renderer.
    // Reading back then overwrites the block with the stored red.
    block->SetColor("_Color", Color::blue);
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block->GetColor("_Color"), Color::red);
    // Setting null takes the block off the renderer.
    renderer->SetPropertyBlock(nullptr);
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST(ShaderValues, ManyPropertiesKeepTheirOwnValuesThroughCopiesAndClearing)
{
    ShaderProperties& globals = Shader::globals();
    // Filled from 40 down to 1 but read upwards below, so the lookup cannot lean on the order of
    // insertion.
    for (int index = 40; index > 0; --index)
    {
        globals.SetFloat("_Many" + std::to_string(index), static_cast<float>(index));
    }
    // Replaces the 7 stored by the loop; index 7 is the one exception in the comparison below.
    globals.SetFloat("_Many7", 70);
    globals.SetVector("_Many41", Vector4(1, 2, 3, 4));
    // A copy by value: clearing and refilling it must leave the globals alone, which the last line
    // checks with _Many3, 9 in the copy and still 3 in the globals.
    ShaderProperties copy = globals;
    for (int index = 1; index <= 40; ++index)
    {
        EXPECT_EQ(copy.GetFloat("_Many" + std::to_string(index)), index == 7 ? 70.0f : static_cast<float>(index));
    }
    EXPECT_EQ(copy.GetVector("_Many41"), Vector4(1, 2, 3, 4));
    EXPECT_FALSE(copy.HasProperty("_Missing"));
    copy.Clear();
    EXPECT_FALSE(copy.HasProperty("_Many3"));
    // A name must be usable again after Clear, with only its new value.
    copy.SetFloat("_Many3", 9);
    EXPECT_EQ(copy.GetFloat("_Many3"), 9.0f);
    EXPECT_EQ(globals.GetFloat("_Many3"), 3.0f);
}

TEST(Materials, KeepTheirValuesThroughCloningAndDocuments)
{
    const auto material = New<Material>(Shader::CreateBuiltin("Lit"));
    material->setColor(Color::green);
    material->SetFloat("_Alpha", 0.5f);
    // This texture was made in memory, so the document route has to bring it back as well, here
    // recognised by its width.
    material->setMainTexture(New<Texture2D>(4, 2));

    // Writes the material to a document and reads it back. The loop then holds this result and a
    // direct clone to the same expectations.
    const auto read = Documents::ReadAsset(Documents::WriteAsset(material), "Lit.asset").Cast<Material>();
    for (const Ref<Material>& copy : {Instantiate(material), read})
    {
        EXPECT_EQ(copy->color(), Color::green);
        EXPECT_EQ(copy->GetFloat("_Alpha"), 0.5f);
        EXPECT_EQ(copy->mainTexture()->width(), 4);
        EXPECT_EQ(copy->shader->name(), "Lit");
    }
}

TEST(Culling, LayerDistanceIsANearerFarPlaneForThatLayerOnly)
{
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    // The camera stays at the origin and looks along +z, so a position's z is its depth.
    camera->layerCullDistances[3] = 20.0f;
    const auto add = [](int layer, Vector3 position) {
        const auto renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
        renderer->sceneObject()->setLayer(layer);
        renderer->transform()->setPosition(position);
        return renderer;
    };
    // Its straight distance is about 21.5, but the limit applies to depth, and 19 lies within 20.
    const auto within = add(3, {10, 0, 19});
    const auto beyond = add(3, {0, 0, 21});
    // At the same depth as the one before but on layer 4, which has no distance set, so the
    // camera's far plane alone applies.
    const auto otherLayer = add(4, {0, 0, 21});
    StepFrame();

    EXPECT_TRUE(within->isVisible());
    EXPECT_FALSE(beyond->isVisible());
    EXPECT_TRUE(otherLayer->isVisible());
}

TEST(Culling, SphericalLayerDistanceMeasuresFromTheCameraInEveryDirection)
{
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    camera->layerCullDistances[3] = 20.0f;
    camera->layerCullSpherical = true;
    const auto add = [](Vector3 position) {
        const auto renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
        renderer->sceneObject()->setLayer(3);
        renderer->transform()->setPosition(position);
        return renderer;
    };
    // Both lie within 20 of the far plane's depth; only the first is within 20 of the camera.
    const auto ahead = add({0, 0, 19});
    // Its depth of 17 would pass the flat test, but its distance is the root of 144 + 289, about
    // 20.8.
    const auto aside = add({12, 0, 17});
    StepFrame();

    EXPECT_TRUE(ahead->isVisible());
    EXPECT_FALSE(aside->isVisible());
}

TEST(RenderTextures, KeepTheirKindAndComeBackAsTemporariesOfTheSameDescriptor)
{
    const RenderTextureDescriptor shadow{
        .width = 512, .height = 512, .colorFormat = RenderTextureFormat::Shadowmap, .depthBufferBits = 16};
    const auto first = RenderTexture::GetTemporary(shadow);
    EXPECT_EQ(first->width(), 512);
    EXPECT_EQ(first->depth(), 16);
    EXPECT_EQ(first->format(), RenderTextureFormat::Shadowmap);
    EXPECT_EQ(RenderTexture::temporaryCount(), 1);
    // Releasing drops what was created but leaves the object usable, and it can still be handed
    // back as a temporary.
    first->Release();
    EXPECT_FALSE(first->IsCreated());
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);

    // Differs from the returned texture in its depth bits, 24 against 16, so it must not be served
    // by it.
    EXPECT_NE(RenderTexture::GetTemporary(512, 512, 24, RenderTextureFormat::Shadowmap), first);
    const auto again = RenderTexture::GetTemporary(shadow);
    EXPECT_EQ(again, first);
    // The texture had been released before it was given back, so handing it out again has to
    // create it anew.
    EXPECT_TRUE(again->IsCreated());
    EXPECT_EQ(RenderTexture::temporaryCount(), 2);
}

TEST(RenderTextures, GiveATemporaryBackOnceAndTakeNoOtherTexture)
{
    const RenderTextureDescriptor colour{.width = 64, .height = 64};
    const auto temporary = RenderTexture::GetTemporary(colour);
    RenderTexture::ReleaseTemporary(temporary);
    // The second return must be ignored. Were the texture stored twice, the two requests below
    // would receive the same object.
    RenderTexture::ReleaseTemporary(temporary);
    // A texture that was not handed out as a temporary is not taken in, and the count stays at 0
    // instead of dropping below it.
    RenderTexture::ReleaseTemporary(New<RenderTexture>(colour));
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);

    const auto first = RenderTexture::GetTemporary(colour);
    const auto second = RenderTexture::GetTemporary(colour);
    EXPECT_EQ(first, temporary);
    EXPECT_NE(second, first) << "one texture is never handed to two users";
    EXPECT_EQ(RenderTexture::temporaryCount(), 2);
}

} // namespace

} // namespace Engine
