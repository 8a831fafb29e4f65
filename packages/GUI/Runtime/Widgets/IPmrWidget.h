#pragma once

#include "Base/Reflection/Type.h"
#include "Engine/Scenes/Component.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// Finds a widget's children by the names it lists for them; an empty name is the widget itself. The component cache
/// works through it.
class IPmrWidget : public virtual Object
{
public:
    /// The scene object's name.
    virtual const std::string& name() const = 0;
    /// Raises an error when the name is not listed.
    virtual Ref<Transform> GetChildTransform(std::string_view name) = 0;
    /// The component of that full type name on the child, or none.
    virtual Ref<Component> GetCommonComponent(std::string_view name, std::string_view typeName) = 0;
    /// The component of that type on the child, or none.
    virtual Ref<Component> GetCommonComponent(std::string_view name, const Type& type) = 0;
    /// Whether the child carries a component of that type.
    virtual bool TryGetChildComponent(std::string_view name, const Type& type, Ref<Component>& component) = 0;

    template <class T>
    Ref<T> GetCommonComponent(std::string_view name)
    {
        return GetCommonComponent(name, TypeOf<T>()).template As<T>();
    }

    template <class T>
    bool TryGetChildComponent(std::string_view name, Ref<T>& component)
    {
        Ref<Component> found;
        const bool isFound = TryGetChildComponent(name, TypeOf<T>(), found);
        component = found.template As<T>();
        return isFound && component;
    }
};

} // namespace Palomir
