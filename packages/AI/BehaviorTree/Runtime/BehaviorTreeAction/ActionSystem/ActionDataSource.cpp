/*
 * Parses a tree's binary data once and builds node trees from it on demand. Reading takes the
 * header, the defaults of the shared variables and then the node data. Building starts that node
 * data from its beginning and walks it recursively, filling nodes from the pool. The builds of one
 * source share the read position in its node data, so they must not overlap, and a source needs
 * its node data before the first build.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionDataSource.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionPool.h"
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Base/Text/Strings.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

Ref<BehaviorTreeAction> AllocNode(int typeId)
{
    if (typeId == 0)
    {
        // Nodes that were made by hand are pooled under 0, and must not turn up in a tree from a file.
        throw FormatError("A node of the tree data has no type id.");
    }
    return ActionPool::Instance()->Alloc(typeId);
}

Ref<BehaviorTreeAction> BuildNode(RootActionData& data, ActionList& allActions, int depth)
{
    // The data decides how deep this recursion goes, so the limit protects the stack. The root is
    // level 1: level 128 is still built, and level 129 raises.
    if (depth > ActionDataSource::k_MaxDepth)
    {
        throw FormatError(Format("The tree data is nested more than {0} nodes deep.", ActionDataSource::k_MaxDepth));
    }
    Ref<BehaviorTreeAction> node = AllocNode(data.ReadTypeID());
    // Added before its children are read, which gives the pre-order: a root A with children B and
    // C, where B holds D, is listed as A, B, D, C.
    allActions.push_back(node);
    // A node that `Recycle` pooled comes as its last tree left it: with that tree's callbacks, which a file cannot
    // replace, and perhaps as its root.
    node->OnResetSelf();
    node->name.clear();
    // From here the reads mirror `WriteNode`: settings, JSON text, local id, child count,
    // children. A node that reads more or less than it wrote shifts everything after it.
    node->ReadActionData(data);
    if (const std::string& json = data.ReadJsonString(); !json.empty())
    {
        node->ReadActionJsonData(json);
    }
    node->localId = data.ReadLocalID();

    const int childCount = data.ReadChildCount();
    // The loop below would take a negative count for a leaf and let the damaged data pass.
    if (childCount < 0)
    {
        throw FormatError(Format("Node {0} of the tree data has {1} children.", node->localId, childCount));
    }
    for (int index = 0; index < childCount; ++index)
    {
        node->Append(BuildNode(data, allActions, depth + 1));
    }
    return node;
}

} // namespace

Ref<ActionDataSource> ActionDataSource::CreateFromDataAsset(const Ref<BehaviorTreeDataSourceAsset>& asset)
{
    BinaryReader reader(asset->bytes());
    Ref<ActionDataSource> source = New<ActionDataSource>();
    source->Read(reader);
    source->name = asset->sourceName();
    source->dataSourceAsset = asset;
    // Reached only if `Read` did not raise, so a damaged asset gets no `OnLoad` and does not
    // become the last source name.
    asset->OnLoad();
    sourceName() = asset->sourceName();
    return source;
}

Ref<ActionDataSource> ActionDataSource::CreateFromFile(const std::string& name)
{
    // Windows accepts forward slashes too, while elsewhere a backslash is an ordinary character of
    // a file name.
    const Bytes bytes = File::ReadAllBytes(Replace(GetActionDataSourceAssetPath(name), '\\', '/'));
    BinaryReader reader(bytes);
    Ref<ActionDataSource> source = New<ActionDataSource>();
    source->Read(reader);

    // The editor's trailer must be there, but means nothing to a client.
    reader.Read<std::int64_t>();
    reader.ReadString();
    return source;
}

std::string ActionDataSource::GetActionDataSourceAssetPath(const std::string& name)
{
    // A name such as "C:tree" has no slash and no "..", yet names a drive on Windows.
    const bool hasDrive = name.find(':') == 1;
    if (!Path::IsSafeRelativePath(name) || hasDrive || Contains(name, ".."))
    {
        throw ArgumentError(Format("The tree name \"{0}\" cannot be used as a path.", name));
    }
    return R"(Assets\Prefabs\actions\)" + name + ".bytes";
}

std::string& ActionDataSource::sourceName()
{
    return Immortal<std::string, ActionDataSource>();
}

void ActionDataSource::Read(BinaryReader& reader)
{
    fileHeader = PmrRuntimeAssetFileHeader(reader);
    // Keeps defaults of an earlier `Read` on the same source from mixing with the new ones.
    m_DefaultSharedValues.clear();
    for (int left = reader.Read<std::uint8_t>(); left > 0; --left)
    {
        const int id = reader.Read<std::int32_t>();
        m_DefaultSharedValues.Add(id, PmrVirtualDataFile::ReadValue(reader));
    }
    m_RootData = New<RootActionData>();
    m_RootData->ReadAction(reader);
}

Ref<BehaviorTreeAction> ActionDataSource::Create(ActionList& allActions)
{
    allActions.clear();
    m_RootData->BeginRead();
    try
    {
        return BuildNode(*m_RootData, allActions, 1);
    }
    catch (...)
    {
        // Without this the caller would be left with a list of nodes from a half-built tree.
        allActions.clear();
        throw;
    }
}

bool ActionDataSource::TryGetSharedVariable(int id, Value& value) const
{
    const Value* const found = FindSharedVariable(id);
    value = found != nullptr ? *found : Value();
    return found != nullptr;
}

} // namespace Palomir::AI::BehaviorTree
