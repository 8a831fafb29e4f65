/*
 * Logs an error for each script, particle system and animator in a hierarchy that is still running
 * where it should be idle. One helper gathers the components of each kind into a pooled list, and
 * the check for that kind decides what counts as running.
 */
#include "Core/Runtime/SceneObjects/ValidatorUtils.h"

#include "Base/Reflection/Type.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Pools/TempList.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Palomir
{

namespace
{

template <class T, class Visit>
void ForEachBelow(const Component& root, const Visit& visit)
{
    std::vector<Ref<T>> found = ListPool<Ref<T>>::Get();
    root.GetComponentsInChildren(true, found);
    for (const Ref<T>& component : found)
    {
        visit(component);
    }
    // The list goes back to the pool only after the last visit, and must not be used after this
    // move.
    ListPool<Ref<T>>::Release(std::move(found));
}

} // namespace

bool ValidatorUtils::HasUpdateMethod(const Ref<Behaviour>& comp)
{
    // The answer is kept per concrete type, so the hook is queried once for each type and later
    // instances reuse the result.
    const auto [entry, isNew] = s_TypeWithUpdate().try_emplace(&comp->GetType());
    if (isNew)
    {
        entry->second = comp->hasUpdateHook();
    }
    return entry->second;
}

void ValidatorUtils::CheckIfBehavioursDisabled(const Ref<Component>& thisObj)
{
    const auto report = [&](std::string_view pattern, const Component& running) {
        EngineLog::Error(Format(pattern, thisObj->name(), running.GetType().name(), running.name()));
    };
    ForEachBelow<Behaviour>(*thisObj, [&](const Ref<Behaviour>& script) {
        // An enabled script without an update hook is not reported.
        if (script->enabled() && HasUpdateMethod(script))
        {
            report("[Validator] All Behaviour In objName:{0} : typeName:{1} ,ScriptName:{2} should be disabled",
                   *script);
        }
    });
    ForEachBelow<ParticleSystem>(*thisObj, [&](const Ref<ParticleSystem>& particles) {
        // Particle systems are judged by their playback state, not by an enabled flag.
        if (!particles->isStopped())
        {
            report("[Validator] All ParticleSystem In objName:{0} typeName:{1} should be disabled", *particles);
        }
    });
    ForEachBelow<Animator>(*thisObj, [&](const Ref<Animator>& animator) {
        if (animator->enabled())
        {
            report("[Validator] All Animator In objName:{0} typeName:{1} should be disabled", *animator);
        }
    });
}

HashMap<const Type*, bool>& ValidatorUtils::s_TypeWithUpdate()
{
    return Immortal<HashMap<const Type*, bool>, ValidatorUtils>();
}

} // namespace Palomir
