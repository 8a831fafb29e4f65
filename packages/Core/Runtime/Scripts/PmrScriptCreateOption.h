#pragma once

#include "Base/Callbacks/Delegate.h"

#include <string>

namespace Palomir
{

class PmrBehaviourInternal;

/// How a script is made. The edit-mode forms act only while `PmrGameFrame::isEditorScene` holds.
enum class PmrScriptBindMode
{
    FromTypeFactory = 0,
    ExternalBindAction = 1, ///< By the bind action registered with the type factory.
    Reflection = 2,         ///< From the named hot-update package.
    ExternalBindActionEditModeOnly = 3,
    ReflectionEditModeOnly = 4,
};

/// Names the script that a component hosts, and says how to make it.
struct PmrScriptCreateOption
{
    std::string scriptTypeName; ///< A type name, or the key of a bind action. Empty for no script.
    std::string assemblyName;   ///< For the reflection modes.
    PmrScriptBindMode scriptBindMode = PmrScriptBindMode::FromTypeFactory;

    /// Makes the script and calls its `Bind`. An unknown type raises `FileNotFoundError`; an object that is no script
    /// is dropped.
    void OnScriptAwake(const Ref<PmrBehaviourInternal>& behaviourInternal) const;
};

/// Makes and binds the script of a name.
using PmrScriptBindAction = Action<const std::string&, const Ref<PmrBehaviourInternal>&, const PmrScriptCreateOption&>;

} // namespace Palomir
