#pragma once

#include "Engine/Scenes/Transform.h"

namespace Palomir
{

/// A node's component of class `T`, looked up once. It is never looked up again, not even after it was destroyed.
template <class T>
class ComponentCache
{
public:
    /// The node's own, or else the first below it, active or not; or else none.
    static ComponentCache Get(const Ref<Transform>& transform)
    {
        return ComponentCache(transform->GetComponentInChildren<T>(true));
    }

    /// The node's own, which is added when it has none.
    static ComponentCache GetOrCreate(const Ref<Transform>& transform)
    {
        return ComponentCache(transform->GetOrAddComponent<T>());
    }

    const Ref<T>& component() const { return m_CacheComponent; }

private:
    explicit ComponentCache(Ref<T> component) : m_CacheComponent(std::move(component)) {}

    Ref<T> m_CacheComponent;
};

} // namespace Palomir
