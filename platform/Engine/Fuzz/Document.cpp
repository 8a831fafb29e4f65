/*
 * Feeds arbitrary bytes to the scene reader, then instantiates, steps and unloads whatever loads.
 * FormatError is the one exception it accepts; another type escapes and ends the run.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/Instantiate.h"

#include <cstdlib>

using namespace Engine;

// Gives documents a component whose list can refer to engine objects of different types.
struct Linker : Behaviour
{
    std::vector<Ref<EngineObject>> links;
};

PMR_REFLECT(Linker, Behaviour)
{
    PMR_FIELD(links);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EngineLog::setWritesToConsole(false);
    try
    {
        const auto scene =
            Documents::ReadScene({reinterpret_cast<const char*>(data), size}, "Fuzz.scene", LoadSceneMode::Single);
        for (const Ref<SceneObject>& root : scene->GetRootObjects())
        {
            Instantiate(root);
        }
        FrameLoop::Step(0.02f);
        Scenes::Unload(scene);
    }
    catch (const FormatError&)
    {
        // A document that is refused must leave no root objects behind in the template scene.
        if (!Scenes::templateScene()->GetRootObjects().empty())
        {
            std::abort();
        }
    }
    FrameLoop::Step(0.02f);
    return 0;
}
