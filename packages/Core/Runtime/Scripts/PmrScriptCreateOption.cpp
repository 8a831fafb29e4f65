/*
 * Turns an authored type name and mode into a script bound to a host. After ruling out cases where
 * nothing is to be made, it takes one of three routes: the type factory, a registered bind action,
 * or a type from the named package. The first and last create the object here and bind it, while a
 * bind action gets the host and the option and is left to do both.
 */
#include "Core/Runtime/Scripts/PmrScriptCreateOption.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"
#include "Core/Runtime/Scripts/IPmrBehaviourScript.h"
#include "Core/Runtime/Scripts/PmrTypeFactory.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrScriptBindMode, FromTypeFactory, ExternalBindAction, Reflection, ExternalBindActionEditModeOnly,
                 ReflectionEditModeOnly);

PMR_REFLECT(PmrScriptCreateOption)
{
    PMR_FIELD(scriptTypeName);
    PMR_FIELD(assemblyName);
    PMR_FIELD(scriptBindMode);
}

namespace
{

bool IsEditModeOnly(PmrScriptBindMode mode)
{
    return mode == PmrScriptBindMode::ExternalBindActionEditModeOnly ||
           mode == PmrScriptBindMode::ReflectionEditModeOnly;
}

void BindIfScript(const Value& created, const Ref<PmrBehaviourInternal>& host)
{
    if (const auto script = created.object().As<IPmrBehaviourScript>())
    {
        // The host is passed on unchecked, so `Bind` may receive an empty one.
        script->Bind(host);
    }
}

} // namespace

void PmrScriptCreateOption::OnScriptAwake(const Ref<PmrBehaviourInternal>& behaviourInternal) const
{
    // With `isEditorScene` false, `ReflectionEditModeOnly` stops here and makes nothing, while
    // `Reflection` goes on whatever the flag says.
    if (scriptTypeName.empty() || (IsEditModeOnly(scriptBindMode) && !PmrGameFrame::isEditorScene))
    {
        return;
    }
    switch (scriptBindMode)
    {
    case PmrScriptBindMode::FromTypeFactory:
        BindIfScript(PmrTypeFactory::CreateInstance_Impl(scriptTypeName), behaviourInternal);
        break;
    case PmrScriptBindMode::ExternalBindAction:
    // Can share the route of the plain form, because the edit-mode condition was settled before
    // the switch.
    case PmrScriptBindMode::ExternalBindActionEditModeOnly:
        PmrTypeFactory::ScriptBindingAction(scriptTypeName, behaviourInternal, *this);
        break;
    case PmrScriptBindMode::Reflection:
    case PmrScriptBindMode::ReflectionEditModeOnly:
        BindIfScript(Reflection::PmrReflectionUtility::GetHotfixType(scriptTypeName, assemblyName).CreateInstance(),
                     behaviourInternal);
        break;
    }
}

} // namespace Palomir
