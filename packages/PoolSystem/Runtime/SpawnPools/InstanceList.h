#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Scenes/Transform.h"

#include <list>
#include <vector>

namespace Palomir
{

/// The name of an instance or a template for a message; "<NULL>" when it is gone.
std::string NameOf(const Ref<Transform>& instance);

/// Instances in the order they joined, each at most once. Joining, leaving and looking up take constant time.
///
/// An instance that leaves keeps its node, so that it comes back without an allocation; `Forget` one that is gone for
/// good. Walk a copy (`ToVector`) if the list may change meanwhile.
class InstanceList
{
public:
    InstanceList() = default;
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;

    /// Makes it the newest, also when it is listed already.
    void Append(const Ref<Transform>& instance);
    void Remove(const Ref<Transform>& instance);
    void Forget(const Ref<Transform>& instance);
    void Clear();

    bool Contains(const Ref<Transform>& instance) const;
    int count() const { return static_cast<int>(m_Listed.size()); }
    bool empty() const { return m_Listed.empty(); }

    /// The list must not be empty.
    Ref<Transform> oldest() const { return m_Listed.front(); }
    Ref<Transform> newest() const { return m_Listed.back(); }

    std::vector<Ref<Transform>> ToVector() const { return {m_Listed.begin(), m_Listed.end()}; }

private:
    using Nodes = std::list<Ref<Transform>>;

    struct Place
    {
        Nodes* list;
        Nodes::iterator node;

        void MoveToEndOf(Nodes& target);
    };

    Nodes m_Listed;
    Nodes m_Absent;
    HashMap<Ref<Transform>, Place> m_Places;
};

} // namespace Palomir
