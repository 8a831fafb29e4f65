#include "Engine/Scenes/ComponentBatch.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>
#include <vector>

namespace Engine::Detail
{

namespace
{

/// Raw pointers are safe here: a destroyed component's memory lasts to the end of the frame, and no batch does.
std::vector<Component*>& Stack()
{
    return Immortal<std::vector<Component*>, ComponentBatch>();
}

} // namespace

ComponentBatch::ComponentBatch() : m_Begin(Stack().size())
{
}

ComponentBatch::~ComponentBatch()
{
    Stack().resize(m_Begin);
}

void ComponentBatch::Add(const SceneObject& object)
{
    std::vector<Component*>& stack = Stack();
    for (const Ref<Component>& component : object.components())
    {
        if (component)
        {
            stack.push_back(component.Get());
        }
    }
}

void ComponentBatch::AddWithDescendants(const SceneObject& object)
{
    Add(object);
    for (const Ref<Transform>& child : object.transform()->children())
    {
        AddWithDescendants(*child->sceneObject());
    }
}

void ComponentBatch::SortByExecutionOrder() const
{
    const auto begin = Stack().begin() + static_cast<std::ptrdiff_t>(m_Begin);
    const auto runsEarlier = [](const Component* a, const Component* b) {
        return a->executionOrder() < b->executionOrder();
    };

    // An insertion sort: stable without a buffer, and nearly every component has the default order.
    for (auto next = std::is_sorted_until(begin, Stack().end(), runsEarlier); next != Stack().end(); ++next)
    {
        std::rotate(std::upper_bound(begin, next, *next, runsEarlier), next, next + 1);
    }
}

void ComponentBatch::ForEach(FunctionRef<void(Component&)> visit) const
{
    const std::vector<Component*>& stack = Stack();
    const std::size_t end = stack.size();
    for (std::size_t i = m_Begin; i < end; ++i)
    {
        if (!stack[i]->isDestroyed())
        {
            visit(*stack[i]);
        }
    }
}

} // namespace Engine::Detail
