/*
 * Times parts of the render system against plain loops that do comparable work: culling groups,
 * the visibility walk, material proxies and feature passes. Each `PMR_COMPARE` pairs a measured
 * function with its baseline and gives the highest ratio accepted and the demand that it does not
 * allocate. The measured functions run their operation once before the timed loop, so that
 * first-time work stays out of the figures. Scene objects are made through `Make`, which lists
 * them in one shared place, and each function ends with `CleanUp` so that the next one starts
 * without them.
 */
#include "Base/Reflection/Reflect.h"
#include "BenchmarkSupport/Compare.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "RenderSystem/Runtime/Culling/CullingGroupWrap.h"
#include "RenderSystem/Runtime/Materials/MaterialPropertyProxy.h"
#include "RenderSystem/Runtime/Materials/PmrRendererMaterialProxy.h"
#include "RenderSystem/Runtime/Pipeline/Features/ShaderGlobalVariablesFeature.h"
#include "RenderSystem/Runtime/Pipeline/Features/ShaderTimeFeature.h"
#include "RenderSystem/Runtime/Pipeline/Features/ShaderVarFeature.h"
#include "RenderSystem/Runtime/Pipeline/RendererData.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

namespace Palomir
{

namespace
{

constexpr int k_SphereCount = 10'000;
constexpr int k_RendererCount = 10'000;
constexpr int k_ProxyCount = 1'000;
constexpr float k_FrameSeconds = 0.02f;
// Must stay in ascending order, because the plain loop searches it with `upper_bound`. Three
// limits give the bands 0 to 3.
constexpr std::array<float, 3> k_BandDistances{20.0f, 60.0f, 120.0f};

/// Spread over a square in front of the origin and behind it, so that about half are in view.
Vector3 PlaceOf(int index)
{
    // Rows of 100, one unit apart in x and two in z: index 0 lies at (-50, 0, -100), 5000 at (-50,
    // 0, 0) and 9999 at (49, 0, 98). The integer division has to come before the cast, or z would
    // creep up within a row.
    return {static_cast<float>(index % 100) - 50.0f, 0.0f, static_cast<float>(index / 100) * 2.0f - 100.0f};
}

/// What a row made, for it to destroy when done.
std::vector<Ref<SceneObject>>& Made()
{
    static std::vector<Ref<SceneObject>> made;
    return made;
}

// Returns its own reference and not one into the list, so later growth of the list does not affect
// the caller.
Ref<SceneObject> Make(std::string name)
{
    return Made().emplace_back(SceneObject::Create(std::move(name)));
}

Ref<Camera> MakeCamera()
{
    Ref<Camera> camera = Make("Camera")->AddComponent<Camera>();
    // The farthest place is about 112 from the origin, so the far plane leaves nothing out.
    camera->farClipPlane = 500.0f;
    return camera;
}

void CleanUp()
{
    for (const Ref<SceneObject>& object : Made())
    {
        DestroyImmediate(object);
    }
    // The list holds references of its own, which would otherwise keep the destroyed objects'
    // handles into the next row.
    Made().clear();
    // One frame passes here, outside any timed loop, before the next row builds its scene.
    FrameLoop::Step(k_FrameSeconds);
}

// Culling groups

void CullingGroupFrame(benchmark::State& state)
{
    const Ref<Camera> camera = MakeCamera();
    // The one extra slot avoids a regrowth: `AddOnly` grows when `Count + 1` reaches the length,
    // and the last add sees 10,000 against 10,001.
    const auto wrap = New<CullingGroupWrap>(k_SphereCount + 1);
    for (int index = 0; index < k_SphereCount; ++index)
    {
        wrap->Add(PlaceOf(index), 1.0f);
    }
    wrap->cullingGroup()->SetBoundingDistances(k_BandDistances);
    wrap->cullingGroup()->SetDistanceReferencePoint(camera->transform());
    wrap->setTargetCamera(camera);
    int changes = 0;
    wrap->setOnStateChanged([&changes](const CullingGroupEvent&) { ++changes; });
    // Takes the first evaluation, in which the spheres leave their initial state, out of the
    // timing. Nothing moves afterwards, so the timed passes measure a settled group.
    CullingGroup::EvaluateFor(*camera);
    for (auto _ : state)
    {
        CullingGroup::EvaluateFor(*camera);
        benchmark::DoNotOptimize(changes);
    }
    // Gives the group back, which drops the callback that refers to the local `changes`, and the
    // camera, before `CleanUp` destroys that camera.
    wrap->OnDestroy();
    CleanUp();
}

void PlainSphereLoop(benchmark::State& state)
{
    const Ref<Camera> camera = MakeCamera();
    std::vector<BoundingSphere> spheres;
    for (int index = 0; index < k_SphereCount; ++index)
    {
        spheres.push_back({PlaceOf(index), 1.0f});
    }
    // The state from the pass before, kept per sphere so that only differences count as changes,
    // as a culling group's callback would see them.
    struct Seen
    {
        bool visible = false;
        int band = 0;
    };
    std::vector<Seen> seen(spheres.size());
    int changes = 0;
    for (auto _ : state)
    {
        const FrustumPlanes frustum = camera->frustumPlanes();
        const Vector3 reference = camera->transform()->position();
        for (std::size_t index = 0; index < spheres.size(); ++index)
        {
            const BoundingSphere& sphere = spheres[index];
            // A sphere is out only when it lies wholly behind some plane. With radius 1, a centre
            // 0.5 behind a plane gives -0.5 >= -1 and still counts as visible.
            const bool visible = std::ranges::all_of(frustum, [&](const Plane& plane) {
                return plane.GetDistanceToPoint(sphere.position) >= -sphere.radius;
            });
            // Measured to the sphere's surface, and 0 when the reference point is inside it.
            const float distance = std::max(Vector3::Distance(sphere.position, reference) - sphere.radius, 0.0f);
            // The band is the number of limits that are not above the distance: 19.9 gives 0,
            // exactly 20 gives 1, and 130 gives 3.
            const int band =
                static_cast<int>(std::ranges::upper_bound(k_BandDistances, distance) - k_BandDistances.begin());
            if (visible != seen[index].visible || band != seen[index].band)
            {
                seen[index] = {visible, band};
                ++changes;
            }
        }
        benchmark::DoNotOptimize(changes);
    }
    CleanUp();
}

PMR_COMPARE("Culling/GroupOf10000Spheres", CullingGroupFrame, PlainSphereLoop, {.maxRatio = 2, .allocates = false});

// The visibility walk

std::vector<Ref<MeshRenderer>> MakeRenderers(const Ref<Mesh>& mesh)
{
    std::vector<Ref<MeshRenderer>> renderers;
    for (int index = 0; index < k_RendererCount; ++index)
    {
        const auto object = Make("Rock");
        // The turn differs from one rock to the next, so a world box depends on the whole matrix
        // and not on the position alone.
        object->transform()->SetPositionAndRotation(PlaceOf(index), Quaternion::Euler(0.0f, index % 360, 0.0f));
        object->AddComponent<MeshFilter>()->sharedMesh = mesh;
        renderers.push_back(object->AddComponent<MeshRenderer>());
    }
    return renderers;
}

Ref<Mesh> MakeMesh()
{
    auto mesh = New<Mesh>();
    // Two opposite corners are enough here, since the box loop reads only the mesh's bounds.
    mesh->setVertices({{-1, 0, -1}, {1, 2, 1}});
    return mesh;
}

void VisibilityWalk(benchmark::State& state)
{
    // The returned reference can be dropped because the shared list keeps one until `CleanUp`.
    MakeCamera();
    const auto renderers = MakeRenderers(MakeMesh());
    RenderPipeline::RenderFrame();
    for (auto _ : state)
    {
        RenderPipeline::RenderFrame();
        benchmark::DoNotOptimize(renderers.front()->isVisible());
    }
    CleanUp();
}

void PlainBoxLoop(benchmark::State& state)
{
    const Ref<Camera> camera = MakeCamera();
    const Ref<Mesh> mesh = MakeMesh();
    const auto renderers = MakeRenderers(mesh);
    std::vector<char> visible(renderers.size());
    for (auto _ : state)
    {
        const FrustumPlanes frustum = camera->frustumPlanes();
        for (std::size_t index = 0; index < renderers.size(); ++index)
        {
            // The world box is worked out again for each renderer in each pass, so the baseline
            // pays for the transform as well as the plane test.
            const Bounds box = mesh->bounds().Transformed(renderers[index]->transform()->localToWorldMatrix());
            visible[index] = TestPlanesAABB(frustum, box) ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible.data());
    }
    CleanUp();
}

PMR_COMPARE("Rendering/VisibilityWalkOf10000Renderers", VisibilityWalk, PlainBoxLoop,
            {.maxRatio = 2, .allocates = false});

// Material proxies

struct ProxyModel
{
    // Eight renderers share the same two materials. `tint` is already set when this body uses it,
    // because member initialisers run first.
    ProxyModel()
    {
        for (const char* name : {"Skin", "Cloth"})
        {
            materials.push_back(New<Material>(Shader::CreateBuiltin(name)));
            materials.back()->SetColor(tint, Color::white);
        }
        for (int index = 0; index < 8; ++index)
        {
            const auto renderer = Make("Part")->AddComponent<MeshRenderer>();
            renderer->setSharedMaterials(materials);
            renderers.push_back(renderer);
        }
    }

    const int tint = Shader::PropertyToID("_Tint");
    std::vector<Ref<Material>> materials;
    std::vector<Ref<Renderer>> renderers;
};

void ProxyGroupSetColor(benchmark::State& state)
{
    Shader::CreateBuiltin("Palomir/Default/Empty");
    const ProxyModel model;
    const auto group = RendererMaterialProxyGroup::Get();
    group->Initialize(model.renderers);
    // Whatever the group prepares on its first write to a property happens here and not in the
    // timed loop.
    group->SetColor(model.tint, Color::red);
    float red = 0.0f;
    for (auto _ : state)
    {
        // Gives each write a value different from the last, so a write cannot be skipped as
        // unchanged. It climbs by 0.001 and drops back to 0 once it has reached 1.
        red = red < 1.0f ? red + 0.001f : 0.0f;
        group->SetColor(model.tint, Color(red, 0.0f, 0.0f, 1.0f));
    }
    group->Recycle();
    CleanUp();
}

void DirectSetColor(benchmark::State& state)
{
    const ProxyModel model;
    std::vector<Ref<Material>> clones;
    // One copy per renderer and material, 8 x 2 = 16, so each timed pass makes 16 colour writes.
    for (std::size_t index = 0; index < model.renderers.size(); ++index)
    {
        for (const Ref<Material>& material : model.materials)
        {
            clones.push_back(material->Copy());
        }
    }
    float red = 0.0f;
    for (auto _ : state)
    {
        red = red < 1.0f ? red + 0.001f : 0.0f;
        for (const Ref<Material>& clone : clones)
        {
            clone->SetColor(model.tint, Color(red, 0.0f, 0.0f, 1.0f));
        }
    }
    CleanUp();
}

PMR_COMPARE("Materials/ProxyGroupSetColor", ProxyGroupSetColor, DirectSetColor, {.maxRatio = 1.5, .allocates = false});

/// The twelve properties of the slots, four of each kind.
std::array<std::string, 12> SlotNames()
{
    std::array<std::string, 12> names;
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        // Both rows rely on the position in this list: 0 to 3 are floats, 4 to 7 colours and 8 to
        // 11 vectors.
        names[index] = "_Slot" + std::to_string(index);
    }
    return names;
}

void AdvanceProxyLatePass(benchmark::State& state)
{
    const Ref<Shader> shader = Shader::CreateBuiltin("Water");
    const std::array<std::string, 12> names = SlotNames();
    std::vector<Ref<MaterialPropertyAdvanceProxy>> proxies;
    for (int index = 0; index < k_ProxyCount; ++index)
    {
        const auto object = Make("Proxy");
        // Kept inactive while its fields are filled in, so that the proxy first becomes active
        // with its material and all twelve names set.
        object->SetActive(false);
        const auto proxy = object->AddComponent<MaterialPropertyAdvanceProxy>();
        const Type& type = proxy->GetType();
        // Fields are reached by their reflected names, so renaming one in the component breaks
        // this row without the compiler noticing.
        type.GetField("m_TargetMaterial")->SetValue(proxy, Value::From(New<Material>(shader)));
        for (int slot = 0; slot < 4; ++slot)
        {
            const std::string digit = std::to_string(slot);
            // Slot 2, for example, gets "_Slot2" as its float, "_Slot6" as its colour and
            // "_Slot10" as its vector.
            type.GetField("m_FloatPropertyName" + digit)->SetValue(proxy, Value::From(names[slot]));
            type.GetField("m_ColorPropertyName" + digit)->SetValue(proxy, Value::From(names[4 + slot]));
            type.GetField("m_VectorPropertyName" + digit)->SetValue(proxy, Value::From(names[8 + slot]));
        }
        object->SetActive(true);
        proxies.push_back(proxy);
    }
    for (const Ref<MaterialPropertyAdvanceProxy>& proxy : proxies)
    {
        proxy->UpdateProps();
    }
    for (auto _ : state)
    {
        // What each one does in the late pass.
        for (const Ref<MaterialPropertyAdvanceProxy>& proxy : proxies)
        {
            proxy->UpdateProps();
        }
    }
    CleanUp();
}

void DirectSlotWrites(benchmark::State& state)
{
    const Ref<Shader> shader = Shader::CreateBuiltin("Water");
    const std::array<std::string, 12> names = SlotNames();
    std::array<int, 12> ids{};
    // Names are turned into ids before the loop, so the timed part does no string work.
    std::ranges::transform(names, ids.begin(), [](const std::string& name) { return Shader::PropertyToID(name); });
    struct Values
    {
        std::array<float, 4> floats{};
        std::array<Color, 4> colors{};
        std::array<Vector4, 4> vectors{};
    };
    std::vector<Ref<Material>> materials;
    std::vector<Values> values(k_ProxyCount);
    for (int index = 0; index < k_ProxyCount; ++index)
    {
        // A material of its own for each entry, as in the proxy row: 1,000 materials with 12
        // writes make 12,000 writes per pass.
        materials.push_back(New<Material>(shader));
    }
    for (auto _ : state)
    {
        for (std::size_t index = 0; index < materials.size(); ++index)
        {
            Material& material = *materials[index];
            const Values& slot = values[index];
            for (std::size_t at = 0; at < 4; ++at)
            {
                material.SetFloat(ids[at], slot.floats[at]);
            }
            for (std::size_t at = 0; at < 4; ++at)
            {
                material.SetColor(ids[4 + at], slot.colors[at]);
            }
            for (std::size_t at = 0; at < 4; ++at)
            {
                material.SetVector(ids[8 + at], slot.vectors[at]);
            }
        }
        // The loop yields no result to hand over, so this makes the compiler treat the writes to
        // memory as observed.
        benchmark::ClobberMemory();
    }
    CleanUp();
}

PMR_COMPARE("Materials/AdvanceProxyLatePassOf1000", AdvanceProxyLatePass, DirectSlotWrites,
            {.maxRatio = 1.5, .allocates = false});

// Pass collection

constexpr int k_OtherGlobalCount = 300;
constexpr int k_KeywordCount = 8;

// Gives the global table some bulk, so that the passes do not write into a nearly empty one.
// `FlatMapWrites` puts the same names into its own map.
void SetOtherGlobals()
{
    for (int index = 0; index < k_OtherGlobalCount; ++index)
    {
        Shader::globals().SetFloat("_Other" + std::to_string(index), static_cast<float>(index));
    }
}

void FeaturePassCollection(benchmark::State& state)
{
    SetOtherGlobals();
    // Held by name because its keywords must be filled in before `Create` builds the renderer from
    // the data.
    const auto keywords = CreateAsset<BRASK::RP::ShaderGlobalVariablesFeature>();
    for (int index = 0; index < k_KeywordCount; ++index)
    {
        keywords->m_ShaderKeywords.push_back({"KEYWORD_" + std::to_string(index), index % 2 == 0});
    }
    const auto data = CreateAsset<BRASK::RP::RendererData>();
    data->rendererFeatures = {CreateAsset<BRASK::RP::ShaderTimeFeature>(), CreateAsset<BRASK::RP::ShaderVarFeature>(),
                              keywords};
    const Ref<ScriptableRenderer> renderer = data->Create();
    RenderingData renderingData{.cameraData = {.camera = MakeCamera()}};
    renderer->RenderCamera(renderingData);
    for (auto _ : state)
    {
        renderer->RenderCamera(renderingData);
    }
    // The features are disposed of while the camera they rendered with still exists.
    renderer->DisposeFeatures();
    CleanUp();
}

void FlatMapWrites(benchmark::State& state)
{
    using Value = std::variant<float, Vector4, Matrix4x4, Ref<Texture>>;
    boost::unordered_flat_map<int, Value> globals;
    boost::unordered_flat_map<int, bool> keywords;
    for (int index = 0; index < k_OtherGlobalCount; ++index)
    {
        globals[Shader::PropertyToID("_Other" + std::to_string(index))] = static_cast<float>(index);
    }
    std::array<int, 10> ids{};
    int next = 0;
    // The three time names appear twice on purpose: slots 3 to 5 repeat the ids of 0 to 2, so ten
    // writes reach seven distinct entries.
    for (const char* name : {"_wvTime", "_wvSinTime", "_wvCosTime", "_wvTime", "_wvSinTime", "_wvCosTime",
                             "_DissoveTexture", "_DissoveEdgeColor", "_DissoveEdgeRange", "_wvBillboardNormal"})
    {
        ids[static_cast<std::size_t>(next++)] = Shader::PropertyToID(name);
    }
    std::array<int, k_KeywordCount> keywordIds{};
    for (int index = 0; index < k_KeywordCount; ++index)
    {
        keywordIds[static_cast<std::size_t>(index)] = Shader::PropertyToID("KEYWORD_" + std::to_string(index));
    }
    const Ref<Camera> camera = MakeCamera();
    // Stays null; the loop stores an empty texture reference under slot 6.
    const Ref<Texture> dissolve;
    for (auto _ : state)
    {
        for (int twice = 0; twice < 2; ++twice)
        {
            // Computed afresh in each round, so the baseline pays twice for the vectors and not
            // just for storing them. The second round writes through slots 3, 4 and 5.
            const auto time = PmrShaderTime::VectorsAt(PmrShaderTime::Wrap(Time::preciseTime(), 7200.0f));
            globals[ids[static_cast<std::size_t>(3 * twice)]] = time.time;
            globals[ids[static_cast<std::size_t>(3 * twice + 1)]] = time.sinTime;
            globals[ids[static_cast<std::size_t>(3 * twice + 2)]] = time.cosTime;
        }
        globals[ids[6]] = dissolve;
        globals[ids[7]] = Vector4::zero;
        globals[ids[8]] = 0.0f;
        // Calls the feature's own function, so this part of the maths is the same code on both
        // sides.
        globals[ids[9]] = BRASK::RP::ShaderVarFeature::BillboardNormalOf(camera->worldToCameraMatrix());
        for (int index = 0; index < k_KeywordCount; ++index)
        {
            keywords[keywordIds[static_cast<std::size_t>(index)]] = index % 2 == 0;
        }
        benchmark::DoNotOptimize(globals.size());
    }
    CleanUp();
}

PMR_COMPARE("Pipeline/ShaderFeaturePassCollection", FeaturePassCollection, FlatMapWrites,
            {.maxRatio = 2, .allocates = false});

} // namespace

} // namespace Palomir
