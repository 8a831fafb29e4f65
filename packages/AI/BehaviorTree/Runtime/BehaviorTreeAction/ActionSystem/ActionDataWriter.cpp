/*
 * Writes a tree in the layout that `ActionDataSource` reads back: the header, a one-byte count,
 * the defaults with their type tags, then the node data. The nodes are gathered depth first, each
 * parent ahead of its children, and go to the stream together at the end. A change to the order of
 * values here needs the same change on the reading side.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionDataWriter.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ParentAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/Reflection/Type.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Checksums/PmrUtils.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

// The tag goes first, since it tells the reader what follows. The fold then writes the numbers
// from left to right, so a `Vector3` becomes tag, x, y, z.
template <class... Numbers>
void WriteTagged(BinaryWriter& writer, PmrDataType tag, Numbers... payload)
{
    PmrVirtualDataFileUtils::WriteDataType(writer, tag);
    (writer.Write<Numbers>(payload), ...);
}

void WriteDefault(BinaryWriter& writer, const Value& value)
{
    if (value.Is<int>())
    {
        WriteTagged(writer, PmrDataType::TypeInt32, value.Get<int>());
    }
    else if (value.Is<bool>())
    {
        WriteTagged(writer, PmrDataType::TypeBool, value.Get<bool>());
    }
    else if (value.Is<float>())
    {
        WriteTagged(writer, PmrDataType::TypeFloat, value.Get<float>());
    }
    else if (value.Is<std::int64_t>())
    {
        WriteTagged(writer, PmrDataType::TypeLong, value.Get<std::int64_t>());
    }
    else if (const auto* const three = value.TryGet<Vector3>())
    {
        WriteTagged(writer, PmrDataType::TypeVector3, three->x, three->y, three->z);
    }
    else if (const auto* const four = value.TryGet<Vector4>())
    {
        WriteTagged(writer, PmrDataType::TypeVector4, four->x, four->y, four->z, four->w);
    }
    else if (const auto* const text = value.TryGet<std::string>())
    {
        // With no numbers to pack, this writes the tag alone, and the text follows it.
        WriteTagged(writer, PmrDataType::TypeString);
        writer.WriteString(*text);
    }
    else
    {
        throw ArgumentError(Format("\"{0}\" is of no type that a tree's default value can have.", value));
    }
}

void WriteNode(RootActionData& data, const BehaviorTreeAction& node)
{
    // A node made by hand can have type id 0, which `AllocNode` refuses on reading, so the id is
    // then derived from the class.
    data.Write(node.typeId != 0 ? node.typeId : PmrUtils::TypeToID(node.GetType()));
    node.WriteActionData(data);

    const auto* const parent = dynamic_cast<const IParentAction*>(&node);
    // A parent may answer null, as `ChildBehaviorTreeAction` does. It is then stored with no
    // children, and its sub-tree stays out of this data.
    const ChildActionList* const children = parent != nullptr ? parent->childActions() : nullptr;
    const int childCount = children != nullptr ? CountOf(*children) : 0;
    // The count precedes the children because nothing marks their end: a root with two leaves is
    // stored with the counts 2, 0, 0.
    data.Write(node.WriteActionJsonData(), node.localId, childCount);
    for (int index = 0; index < childCount; ++index)
    {
        WriteNode(data, *(*children)[index]);
    }
}

} // namespace

Bytes ActionDataWriter::Write(const BehaviorTreeAction& root, const OrderedMap<int, Value>& defaults,
                              const PmrRuntimeAssetFileHeader& header)
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    header.Write(writer);
    // One byte holds the count, hence the limit of 255. A plain cast would turn 256 into 0, and
    // the reader would take the first default for node data.
    writer.Write<std::uint8_t>(Narrow<std::uint8_t>(defaults.size()));
    for (const auto& [id, value] : defaults)
    {
        writer.Write<std::int32_t>(id);
        WriteDefault(writer, value);
    }

    const Ref<RootActionData> data = New<RootActionData>();
    // This fills only `data`; the stream gets the nodes from `WriteAction`, so the whole tree must
    // be gathered before that call.
    WriteNode(*data, root);
    data->WriteAction(writer);
    return stream.TakeBytes();
}

} // namespace Palomir::AI::BehaviorTree
