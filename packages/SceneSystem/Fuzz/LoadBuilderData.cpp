#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceLoadBehaviour.h"
#include "TestSupport/Authoring.h"

using namespace Palomir;
using namespace Palomir::SceneSystem::Quadtree;

/// The load trigger's data asset, read as at start, then a few queries and a restart.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto loader = TestSupport::AddAsleep<QuadTreeOnceLoadBehaviour>("Loader");
    TestSupport::SetField(loader, "m_QuadTreeData", New<TextAsset>(Bytes(data, data + size)));
    int raised = 0;
    loader->onTriggerLoad += [&raised](const Ref<QuadTreeOnceLoadData>&) { ++raised; };
    const int result = ReadOrRefuse([&] {
        try
        {
            loader->Restart();
        }
        catch (const FormatError&)
        {
            // A tree read in part is still queried, as the game would.
        }
        for (const Vector3& at : {Vector3(10, 0, 10), Vector3(250, 0, 250), Vector3(10, 0, 10)})
        {
            loader->QueryTree(at, Vector3::forward);
            loader->ForceQueryTree(at, Vector3::right, 2.0f, 40.0f);
        }
        loader->Restart();
        loader->ForceQueryTree({100, 0, 100}, Vector3::up, 0.0f, 1000.0f);
    });
    DestroyImmediate(loader->sceneObject());
    return result;
}
