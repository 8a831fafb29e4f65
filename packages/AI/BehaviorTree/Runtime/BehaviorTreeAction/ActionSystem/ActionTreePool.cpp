/*
 * Stores two things by tree name: parsed data, loaded on demand through the installed loader, and
 * stacks of whole trees that are free for reuse. `Get` pops a free tree or builds one from its
 * data, and `Free` resets a tree and pushes it back under its root's name. `OnUpdate` and the
 * clearing methods drain those stacks by recycling the trees, and leave the parsed data alone. The
 * process-wide pool sits behind `PmrBehaviorTree`.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"

#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

Ref<ActionTreePool>& GlobalPool()
{
    return Immortal<Ref<ActionTreePool>, PmrBehaviorTree>();
}

} // namespace

ActionTreePool::ActionTreePool()
{
    freeCache.reserve(FreeCache_Capacity);
    actionDataSources.reserve(ActionDataSources_Capacity);
    ObjectPoolStatistics::Register(this, TypeOf<ActionTreePool>());
}

ActionTreePool::Loader& ActionTreePool::loadActionDataSourceTextAsset()
{
    return Immortal<Loader, ActionTreePool>();
}

Ref<ActionDataSource> ActionTreePool::GetActionDataSource(const std::string& name)
{
    if (const Ref<ActionDataSource>* const source = actionDataSources.Find(name))
    {
        return *source;
    }
    const Loader& load = loadActionDataSourceTextAsset();
    if (!load)
    {
        throw InvalidOperationError(Format("The tree \"{0}\" cannot be loaded: no loader is installed.", name));
    }
    const Ref<BehaviorTreeDataSourceAsset> asset = load(name);
    // The name must match, because the data is stored under the asset's own name: an asset with
    // another name would be filed where the next lookup for this one could not find it.
    if (!asset || asset->sourceName() != name)
    {
        throw KeyError(Format("The loader gave no asset with the source name \"{0}\".", name));
    }
    return CreateActionDataSource(asset);
}

Ref<ActionDataSource> ActionTreePool::CreateActionDataSource(const Ref<BehaviorTreeDataSourceAsset>& asset)
{
    Ref<ActionDataSource> source = ActionDataSource::CreateFromDataAsset(asset);
    actionDataSources.Add(source->name, source);
    return source;
}

Ref<BehaviorTreeAction> ActionTreePool::Get(const Ref<ActionDataSource>& source, ActionList& allActions)
{
    Ref<BehaviorTreeAction> root = GetCachedRootAction(source->name);
    if (!root)
    {
        root = source->Create(allActions);
        // `Free` files a tree by its root's name and `Get` searches by the source's, so both must
        // be equal for the tree to be found again.
        root->name = source->name;
        ++m_CountAll;
    }
    return root;
}

Ref<BehaviorTreeAction> ActionTreePool::GetCachedRootAction(const std::string& name)
{
    ActionTreeStackPool* const stack = freeCache.Find(name);
    return stack != nullptr && !stack->trees.empty() ? PopLast(stack->trees) : nullptr;
}

void ActionTreePool::Free(Ref<BehaviorTreeAction> root)
{
    // Checked before the reset, so a refused tree is left unchanged.
    if (root->name.empty())
    {
        throw ArgumentError("A tree whose root has no name cannot be kept in the tree pool.");
    }
    root->OnReset();
    ActionTreeStackPool& stack = freeCache[root->name];
    stack.trees.reserve(ActionStackPool_Capacity);
    stack.lastReferenceTime = Time::unscaledTime();
    // The root is moved last, since its name is the key used above.
    stack.trees.push_back(std::move(root));
}

void ActionTreePool::ClearObjectPool()
{
    // Recycling a tree hands its sub-trees back, perhaps under a name that has been emptied already.
    while (countInactive() > 0)
    {
        for (const std::string& name : freeCache.Keys())
        {
            RecycleTrees(name);
        }
    }
    freeCache.clear();
}

void ActionTreePool::ClearCache()
{
    ClearObjectPool();
    m_CountAll = 0;
}

void ActionTreePool::OnUpdate()
{
    m_TickTimePassed += c_TickTime;
    if (m_TickTimePassed < c_TickTime)
    {
        return;
    }
    m_TickTimePassed = 0.0f;
    for (const auto& [name, stack] : freeCache)
    {
        // Only a hand-back renews the time; taking a tree does not. With a last hand-back at 10 s,
        // the trees become due once the clock has passed about 43.3 s.
        if (!stack.trees.empty() && Time::unscaledTime() - stack.lastReferenceTime > c_ReferenceTimeOut)
        {
            RecycleTrees(name);
            // Recycling may bring sub-trees back and so change the map being iterated, which is
            // why the scan must end here. Other overdue names wait for later updates.
            return;
        }
    }
}

int ActionTreePool::countInactive() const
{
    int count = 0;
    for (const auto& [name, stack] : freeCache)
    {
        count += CountOf(stack.trees);
    }
    return count;
}

// The name is a copy, and is looked up for each tree: a sub-tree that comes back may move the map's entries.
void ActionTreePool::RecycleTrees(std::string name)
{
    // Each pass pops one tree, so a sub-tree that returns under this same name is recycled too
    // before the loop ends.
    while (const Ref<BehaviorTreeAction> root = GetCachedRootAction(name))
    {
        root->Recycle();
    }
}

Ref<ActionTreePool> PmrBehaviorTree::actionGroupPool()
{
    if (!GlobalPool())
    {
        GlobalPool() = New<ActionTreePool>();
    }
    return GlobalPool();
}

void PmrBehaviorTree::setActionGroupPool(Ref<ActionTreePool> pool)
{
    // Trees and data in the former pool are not carried over. After a null, the next
    // `actionGroupPool` call makes a new pool.
    GlobalPool() = std::move(pool);
}

} // namespace Palomir::AI::BehaviorTree
