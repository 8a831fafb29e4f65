#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/JsonData/PmrJsonConfig.h"
#include "Core/Runtime/JsonData/PmrTypeIdJsonData.h"

#include <vector>

namespace Palomir
{

/// One entry of a tree that is stored as a list, by type name.
class PmrTreeJsonData : public PmrJsonConfig
{
public:
    using PmrJsonConfig::PmrJsonConfig;

    int parentIndex = 0; ///< Of an earlier entry. The root's is not read.
};

/// One entry of a tree that is stored as a list, by type id.
class PmrTinyTreeJsonData : public PmrTypeIdJsonData
{
public:
    using PmrTypeIdJsonData::PmrTypeIdJsonData;

    int parentIndex = 0; ///< Of an earlier entry. The root's is not read.
};

/// An asset that is a tree of settings.
class PmrTreeJsonDataAsset : public SettingsAsset
{
public:
    std::vector<Ref<PmrTreeJsonData>> jsonDataTreeList;
};

/// A node of a tree of `T`s that was built from a list of entries. It owns its children.
template <class T, class Entry>
class JsonTreeNode final : public virtual Object
{
public:
    /// Gives the root, which is the first entry. Raises `RangeError` for an empty list, `KeyError` for a parent that
    /// does not come before its child, and `CastError` for data that is no `T`.
    static Ref<JsonTreeNode> Build(const std::vector<Ref<Entry>>& jsonDataTreeList)
    {
        s_DataLookup().clear();
        Ref<JsonTreeNode> root = FromEntry(*At(jsonDataTreeList, 0));
        s_DataLookup().Add(0, root);
        for (int index = 1; index < CountOf(jsonDataTreeList); ++index)
        {
            Entry& entry = *jsonDataTreeList[index];
            const Ref<JsonTreeNode> node = FromEntry(entry);
            node->parent = s_DataLookup().At(entry.parentIndex);
            node->parent->children.push_back(node);
            s_DataLookup().Add(index, node);
        }
        return root;
    }

    /// The nodes of the tree built last, by list index.
    static HashMap<int, Ref<JsonTreeNode>>& s_DataLookup() { return Immortal<HashMap<int, Ref<JsonTreeNode>>>(); }

    Ref<T> data;
    Weak<JsonTreeNode> parent;
    std::vector<Ref<JsonTreeNode>> children;

private:
    static Ref<JsonTreeNode> FromEntry(Entry& entry)
    {
        Ref<JsonTreeNode> node = New<JsonTreeNode>();
        node->data = entry.FromJson().template Cast<T>();
        return node;
    }
};

template <class T>
using PmrTreeData = JsonTreeNode<T, PmrTreeJsonData>;

template <class T>
using PmrTinyTreeJsonDataOf = JsonTreeNode<T, PmrTinyTreeJsonData>;

} // namespace Palomir
