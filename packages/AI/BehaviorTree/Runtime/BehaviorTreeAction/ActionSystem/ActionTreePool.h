#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionDataSource.h"
#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/Application/IPmrUpdateEvent.h"
#include "Core/Runtime/Objects/PmrObject.h"
#include "Core/Runtime/Pools/ObjectPoolStatistics.h"

namespace Palomir::AI::BehaviorTree
{

/// Keeps, by tree name, the parsed data of every tree that was asked for and the whole trees that were handed back.
///
/// The framework neither updates it nor tells it of the quit: idle trees are evicted only when the game registers it as
/// an update listener or calls `OnUpdate` itself.
class ActionTreePool : public PmrObject, public IObjectPool, public IPmrUpdateEvent
{
public:
    using Loader = Func<Ref<BehaviorTreeDataSourceAsset>(const std::string& name)>;

    /// The free trees of one name, the last to be handed back on top.
    struct ActionTreeStackPool
    {
        ActionList trees;
        float lastReferenceTime = 0.0f; ///< Unscaled time of the last hand-back.
    };

    // First sizes, not limits.
    static constexpr int FreeCache_Capacity = 64;
    static constexpr int ActionDataSources_Capacity = 256;
    static constexpr int ActionStackPool_Capacity = 64;

    /// Unscaled seconds after the last hand-back from which a name's trees may be evicted.
    static constexpr float c_ReferenceTimeOut = 33.333332f;
    /// What each update adds to the scan counter, and also what makes a scan due: every update scans.
    static constexpr float c_TickTime = 1.0f;

    ActionTreePool();

    /// Finds the asset whose source name is the given one. The game installs it; the pool has no other way to data.
    static Loader& loadActionDataSourceTextAsset();

    /// Loads the tree's data the first time. Raises `InvalidOperationError` when there is no loader, and `KeyError`
    /// when that gives no asset of this source name.
    Ref<ActionDataSource> GetActionDataSource(const std::string& name);
    /// Reads the asset and keeps it under its source name. Raises `DuplicateKeyError` when that is taken.
    Ref<ActionDataSource> CreateActionDataSource(const Ref<BehaviorTreeDataSourceAsset>& asset);

    /// A free tree of the source's name, or else a new one. Only a new one refills `allActions`.
    Ref<BehaviorTreeAction> Get(const Ref<ActionDataSource>& source, ActionList& allActions);
    /// A free tree, or none.
    Ref<BehaviorTreeAction> GetCachedRootAction(const std::string& name);
    /// Resets the tree and keeps it under its root's name. Raises `ArgumentError` when the root has none.
    void Free(Ref<BehaviorTreeAction> root);

    /// Returns the nodes of every free tree to the node pool. Parsed data stays.
    void ClearObjectPool() override;
    /// The same, and sets `countAll` to 0.
    void ClearCache();
    void OnApplicationQuit() { ClearObjectPool(); }

    /// Evicts the free trees of at most one idle name.
    void OnUpdate() override;

    int updateExecutionOrder() const override { return m_UpdateExecutionOrder; }
    void setUpdateExecutionOrder(int order) { m_UpdateExecutionOrder = order; }

    /// How many trees `Get` has built.
    int countAll() const override { return m_CountAll; }
    int countInactive() const override;

    void GetSummary(std::string& builder, std::string_view tab) const override { PmrObject::GetSummary(builder, tab); }

private:
    void RecycleTrees(std::string name);

    OrderedMap<std::string, ActionTreeStackPool> freeCache;
    HashMap<std::string, Ref<ActionDataSource>> actionDataSources;
    float m_TickTimePassed = 0.0f;
    int m_CountAll = 0;
    int m_UpdateExecutionOrder = 0;
};

/// Holds the tree pool that runners and sub-tree nodes use.
class PmrBehaviorTree
{
public:
    /// Made on first use.
    static Ref<ActionTreePool> actionGroupPool();
    static void setActionGroupPool(Ref<ActionTreePool> pool);
};

} // namespace Palomir::AI::BehaviorTree
