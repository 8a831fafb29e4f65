#pragma once

#include "Base/Reflection/Type.h"
#include "Core/Runtime/Scripts/PmrScriptCreateOption.h"

#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

/// The game code's own registry of script types and bind actions. Unlike `PmrTypeFactory` it has no versions, and it
/// resolves an unregistered name by reflection, with a warning, every time.
class PmrBehaviourScriptFactory
{
public:
    static void Register(const std::string& name, PmrScriptBindAction action);
    /// Under `typeName`, which may be empty, or under the type's full name when none is given.
    static void Register(const Type& type, const std::optional<std::string>& typeName = std::nullopt);

    /// Calls the key's bind action, if it has one.
    static void ScriptBindingAction(const std::string& key, const Ref<PmrBehaviourInternal>& behaviourInternal,
                                    const PmrScriptCreateOption& option);

    /// Empty when the new object is no `T`. An unknown name raises `FileNotFoundError`.
    template <class T>
    static Ref<T> CreateInstance(std::string_view typeName)
    {
        return ResolveType(typeName).CreateInstance().object().As<T>();
    }

    template <class T>
    static Ref<T> CreateScript(std::string_view typeName)
    {
        return CreateInstance<T>(typeName);
    }

private:
    static const Type& ResolveType(std::string_view typeName);
};

} // namespace Palomir
