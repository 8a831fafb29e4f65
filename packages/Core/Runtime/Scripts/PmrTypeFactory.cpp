/*
 * Maps names to types and bind actions in one registry behind the static methods. A registration
 * round empties both tables, signals its beginning so that listeners can fill them, and later
 * signals its end. Creating looks in the type table, then in the hot-update package, then in
 * general reflection. What the last two find is stored in the same table as registered types, so
 * later requests for that name stop there.
 */
#include "Core/Runtime/Scripts/PmrTypeFactory.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"

namespace Palomir
{

using Reflection::PmrReflectionUtility;

PMR_REFLECT(PmrTypeFactoryAsset, SettingsAsset)
{
}

namespace
{

struct Registry
{
    HashMap<std::string, PmrScriptBindAction> s_ScriptBindingAction;
    HashMap<std::string, PmrTypeFactory::TypeRecord> s_ScriptType;
    Action<> onRegisterBegin;
    Action<> onRegisterEnd;
};

const Type& ResolveType(std::string_view typeName, std::string_view asmName)
{
    auto& types = Immortal<Registry>().s_ScriptType;
    if (const PmrTypeFactory::TypeRecord* record = types.Find(typeName))
    {
        return *record->type;
    }
    const Type* inPackage = PmrReflectionUtility::FindHotfixType(typeName, asmName);
    const Type& type = inPackage != nullptr ? *inPackage : PmrReflectionUtility::GetType(typeName);
    // Stored with version 0, so a later `Register` of version 0 or higher replaces it. The key is
    // the type name alone, so `asmName` plays a part only until the name has an entry.
    types.Add(std::string(typeName), {.type = &type});
    if (inPackage == nullptr)
    {
        EngineLog::Warning(Format("Find Type \"{0}\" From ReflectionUtility", typeName));
    }
    return type;
}

} // namespace

Action<>& PmrTypeFactory::onRegisterBegin()
{
    return Immortal<Registry>().onRegisterBegin;
}

Action<>& PmrTypeFactory::onRegisterEnd()
{
    return Immortal<Registry>().onRegisterEnd;
}

void PmrTypeFactory::RegisterBegin()
{
    // Both tables are emptied before the signal, so that what listeners register during it is
    // kept. The two events are not emptied, and their listeners serve the next round too.
    Immortal<Registry>().s_ScriptBindingAction.clear();
    Immortal<Registry>().s_ScriptType.clear();
    onRegisterBegin().InvokeIfSet();
}

void PmrTypeFactory::RegisterEnd()
{
    onRegisterEnd().InvokeIfSet();
}

void PmrTypeFactory::Register(const std::string& name, PmrScriptBindAction action)
{
    Immortal<Registry>().s_ScriptBindingAction.Set(name, std::move(action));
}

void PmrTypeFactory::Register(const Type& type, int version, const std::string& typeName)
{
    // A new name gets a blank record here, which its null type tells apart from a registered one.
    TypeRecord& record = Immortal<Registry>().s_ScriptType[typeName.empty() ? type.fullName() : typeName];
    // An entry of version 2 gives way to version 2 or 3 and stays against version 1. The null
    // check lets a new name take any version, even one below the blank record's 0.
    if (record.type == nullptr || version >= record.version)
    {
        record = {version, &type};
    }
}

void PmrTypeFactory::ScriptBindingAction(const std::string& key, const Ref<PmrBehaviourInternal>& behaviourInternal,
                                         const PmrScriptCreateOption& option)
{
    Immortal<Registry>().s_ScriptBindingAction.GetOrDefault(key).InvokeIfSet(key, behaviourInternal, option);
}

Value PmrTypeFactory::CreateInstance_Impl(std::string_view typeName)
{
    return CreateInstance_Impl(typeName, {});
}

Value PmrTypeFactory::CreateInstance_Impl(std::string_view typeName, std::string_view asmName)
{
    return ResolveType(typeName, asmName).CreateInstance();
}

} // namespace Palomir
