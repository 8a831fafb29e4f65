#include "Engine/Rendering/MeshRenderer.h"
#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceVisibleBuilderBehaviour.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

using namespace Palomir;
using namespace Palomir::SceneSystem::Quadtree;

namespace
{

constexpr int k_RendererCount = 4;

} // namespace

/// The visible builder's data asset over four renderers, read at start, then a few reveals and a restart.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto builder = TestSupport::AddAsleep<QuadTreeOnceVisibleBuilderBehaviour>("Builder");
    std::vector<Ref<Renderer>> renderers;
    for (int index = 0; index < k_RendererCount; ++index)
    {
        renderers.push_back(SceneObject::Create("Rock", builder->transform())->AddComponent<MeshRenderer>());
    }
    TestSupport::SetField(builder, "m_TargetRenderers", renderers);
    TestSupport::SetField(builder, "m_CurrentQuadTreeOnceBuilderProfile", CreateAsset<QuadTreeOnceBuilderProfile>());
    TestSupport::SetField(builder, "m_DustEffectTemplate", SceneObject::Create("Dust"));
    TestSupport::SetField(builder, "m_QuadTreeData", New<TextAsset>(Bytes(data, data + size)));
    builder->sceneObject()->SetActive(true);
    const int result = ReadOrRefuse([&] {
        try
        {
            // Starts it, which reads the file; a damaged file is logged by the frame.
            TestSupport::StepFrame();
            builder->Restart();
        }
        catch (const FormatError&)
        {
        }
        catch (const RangeError&)
        {
            // An id outside the renderers.
        }
        for (const Vector3& at : {Vector3(10, 0, 10), Vector3(250, 0, 250), Vector3(10, 0, 12)})
        {
            builder->QueryTree(at, Vector3::forward);
        }
    });
    DestroyImmediate(builder->sceneObject());
    return result;
}
