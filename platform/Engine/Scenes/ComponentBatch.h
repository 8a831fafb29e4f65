#pragma once

#include "Base/Callbacks/FunctionRef.h"

#include <cstddef>

namespace Engine
{

class Component;
class SceneObject;

namespace Detail
{

/// Components gathered first and called afterwards, so that their hooks may change the hierarchy freely. Batches are
/// locals and nest on one shared stack, which is why they do not allocate.
class ComponentBatch
{
public:
    ComponentBatch();
    ComponentBatch(const ComponentBatch&) = delete;
    ComponentBatch& operator=(const ComponentBatch&) = delete;
    ~ComponentBatch();

    void Add(const SceneObject& object);
    void AddWithDescendants(const SceneObject& object);
    void SortByExecutionOrder() const;

    /// Skips the components that have been destroyed meanwhile.
    void ForEach(FunctionRef<void(Component&)> visit) const;

private:
    std::size_t m_Begin;
};

} // namespace Detail

} // namespace Engine
