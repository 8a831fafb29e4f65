#include "Base/Errors.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingGraphBehaviour.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"

#include <cstdlib>

namespace Palomir
{
namespace
{

constexpr float k_FrameSeconds = 0.02f;

/// Drives every data-binding graph of a live widget as the game code does: values of every type under the keys that
/// the seeds use, a hide and a show, a rebinding and a play. The failures that graphs promise are errors of the
/// family: a duplicate node id, a remapping without the key, a converter format that is not known, an authored call of
/// a member that is not there.
void DriveGraphs(const Ref<SceneObject>& widget)
{
    for (const Ref<PmrDataBindingGraphBehaviour>& graph :
         widget->GetComponentsInChildren<PmrDataBindingGraphBehaviour>(true))
    {
        try
        {
            graph->dataSourceIdRemapping().Set("gold", "gems");
            for (const char* key : {"gold", "gems", "name"})
            {
                PmrDataSourceServiceLocator::SetGlobalData(key, 7);
                PmrDataSourceServiceLocator::SetGlobalData(key, 3);
                PmrDataSourceServiceLocator::SetGlobalData(key, std::int64_t{-5});
                PmrDataSourceServiceLocator::SetGlobalData(key, 0.5f);
                PmrDataSourceServiceLocator::SetGlobalData(key, std::string("text"));
            }
            graph->setEnabled(false);
            PmrDataSourceServiceLocator::SetGlobalData("gold", 11);
            graph->setEnabled(true);
            graph->RebindDataSource();
            graph->Play("open", [] {});
        }
        catch (const DuplicateKeyError&)
        {
        }
        catch (const KeyError&)
        {
        }
        catch (const FormatError&)
        {
        }
        catch (const InvalidOperationError&)
        {
        }
    }
}

void PlayDocument(std::string_view text)
{
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    Ref<SceneObject> stored;
    try
    {
        stored = Documents::ReadAsset(text, "Fuzz.prefab").As<SceneObject>();
    }
    catch (const FormatError&)
    {
        if (!Scenes::templateScene()->GetRootObjects().empty())
        {
            std::abort();
        }
        return;
    }
    if (!stored)
    {
        return;
    }
    const Ref<SceneObject> widget = Instantiate(stored);
    Destroy(stored);
    FrameLoop::Step(k_FrameSeconds);
    DriveGraphs(widget);
    FrameLoop::Step(k_FrameSeconds);
    Destroy(widget);
    FrameLoop::Step(k_FrameSeconds);
}

} // namespace
} // namespace Palomir

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::EngineLog::setWritesToConsole(false);
    Palomir::PlayDocument({reinterpret_cast<const char*>(data), size});
    return 0;
}
