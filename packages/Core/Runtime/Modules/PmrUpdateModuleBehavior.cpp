/*
 * Both frame callbacks hand their list to one shared loop, which calls the modules in the order
 * they were added, each inside a guard of its own.
 */
#include "Core/Runtime/Modules/PmrUpdateModuleBehavior.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrUpdateModuleBehavior, Behaviour)
{
}

namespace
{

template <class Module>
void RunPass(const std::vector<Ref<Module>>& modules, void (Module::*call)())
{
    // Indexing, unlike iterators, survives the reallocation that an add during a call can cause.
    for (size_t index = 0, count = modules.size(); index < count; ++index)
    {
        if (Module* module = modules[index].Get())
        {
            Guard([&] { (module->*call)(); });
        }
    }
}

} // namespace

void PmrUpdateModuleBehavior::Update()
{
    RunPass(m_UpdateModules, &IPmrUpdateBehaviorModule::OnUpdate);
}

void PmrUpdateModuleBehavior::LateUpdate()
{
    RunPass(m_LateUpdateModules, &IPmrLateUpdateBehaviorModule::OnLateUpdate);
}

} // namespace Palomir
