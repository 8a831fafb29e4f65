/*
 * Keeps a table of bind actions and a table of types, in one registry behind the static methods.
 * Creating by name looks in the type table first and falls back to reflection. The fallback's
 * result is not stored, so the same name goes through reflection again next time.
 */
#include "Core/Runtime/Scripts/PmrBehaviourScriptFactory.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"

namespace Palomir
{

namespace
{

struct Registry
{
    HashMap<std::string, PmrScriptBindAction> s_ScriptBindingAction;
    HashMap<std::string, const Type*> s_ScriptType;
};

} // namespace

void PmrBehaviourScriptFactory::Register(const std::string& name, PmrScriptBindAction action)
{
    Immortal<Registry>().s_ScriptBindingAction.Set(name, std::move(action));
}

void PmrBehaviourScriptFactory::Register(const Type& type, const std::optional<std::string>& typeName)
{
    // The full name stands in only when no name is given at all; an empty string is used as a key
    // like any other.
    Immortal<Registry>().s_ScriptType.Set(typeName.value_or(type.fullName()), &type);
}

void PmrBehaviourScriptFactory::ScriptBindingAction(const std::string& key,
                                                    const Ref<PmrBehaviourInternal>& behaviourInternal,
                                                    const PmrScriptCreateOption& option)
{
    // A key without an action gives an empty one, on which `InvokeIfSet` does nothing.
    Immortal<Registry>().s_ScriptBindingAction.GetOrDefault(key).InvokeIfSet(key, behaviourInternal, option);
}

const Type& PmrBehaviourScriptFactory::ResolveType(std::string_view typeName)
{
    if (const Type* registered = Immortal<Registry>().s_ScriptType.GetOrDefault(typeName))
    {
        return *registered;
    }
    const Type& type = Reflection::PmrReflectionUtility::GetType(typeName);
    // An unknown name has already raised in the lookup above, so the warning is for names that
    // reflection did find.
    EngineLog::Warning("Find Type From ReflectionUtility");
    return type;
}

} // namespace Palomir
