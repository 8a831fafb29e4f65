#pragma once

#include "Core/Runtime/Scripts/PmrBehaviourInternal.h"
#include "Core/Runtime/SpawnPools/IPoolableBehaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// The component on an entity's scene object: it hosts the entity's script, names its root nodes and lets a transform
/// pool keep it.
class PmrEntityBehaviour : public PmrBehaviourInternal, public IPoolableBehaviour<int>
{
    PMR_DESCRIBED;

public:
    struct Node
    {
        std::string nodeName;
        Ref<Transform> node;
    };

    /// Finds the first root of that name; when there is none, `node` becomes empty.
    bool TryFindRoot(std::string_view name, Ref<Transform>& node) const;

    /// The root of that name, or else the entity's own transform.
    Ref<Transform> FindRoot(std::string_view name) const;

    /// Deactivates what `FindRoot` gives, so an unknown name hides the whole entity.
    void HideRoot(std::string_view name) const;

    int poolID() const override { return m_PoolID; }
    void setPoolID(int poolID) override { m_PoolID = poolID; }

    /// These two tell the bound script, if there is one.
    void OnDespawn() override;
    void OnRespawn() override;

private:
    std::vector<Node> m_Roots;
    int m_PoolID = 0;
};

} // namespace Palomir
