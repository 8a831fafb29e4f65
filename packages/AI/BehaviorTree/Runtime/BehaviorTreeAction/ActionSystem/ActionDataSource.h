#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/BehaviorTreeDataSourceAsset.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Collections/HashMap.h"
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFileUtils.h"

namespace Palomir::AI::BehaviorTree
{

/// One tree's parsed data, from which any number of independent trees are built. The format is in
/// docs/behaviour-trees.md. The data is not trusted: whatever is wrong with it raises an `Error`, on reading or on
/// building.
class ActionDataSource : public virtual Object
{
public:
    /// How many levels of nodes a tree file may have.
    static constexpr int k_MaxDepth = 128;

    ActionDataSource() = default;
    explicit ActionDataSource(Ref<RootActionData> rootData) : m_RootData(std::move(rootData)) {}

    static Ref<ActionDataSource> CreateFromDataAsset(const Ref<BehaviorTreeDataSourceAsset>& asset);

    /// For editor tools: reads the tree's file below the working directory. The source has no name.
    static Ref<ActionDataSource> CreateFromFile(const std::string& name);
    /// Raises `ArgumentError` for a name that is absolute or holds "..".
    static std::string GetActionDataSourceAssetPath(const std::string& name);

    /// The source name of the asset that was read last.
    static std::string& sourceName();

    void Read(BinaryReader& reader);

    /// Builds a tree of pooled nodes and gives its root, unnamed. `allActions` is refilled with the nodes in pre-order.
    Ref<BehaviorTreeAction> Create(ActionList& allActions);

    /// The file's default for a variable; false and an empty value when it has none.
    bool TryGetSharedVariable(int id, Value& value) const;
    /// The same without a copy; null when it has none.
    const Value* FindSharedVariable(int id) const { return m_DefaultSharedValues.Find(id); }

    const Ref<RootActionData>& rootData() const { return m_RootData; }

    std::string assetInstanceID; ///< For the game's own use.
    std::string name;            ///< The tree's key in the tree pool.
    PmrRuntimeAssetFileHeader fileHeader;
    Ref<BehaviorTreeDataSourceAsset> dataSourceAsset;

private:
    HashMap<int, Value> m_DefaultSharedValues;
    Ref<RootActionData> m_RootData;
};

} // namespace Palomir::AI::BehaviorTree
