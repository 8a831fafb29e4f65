/*
 * Loads and stores the pools as seven blocks in one fixed order: int, float, long, string, then
 * the int, float and Vector3 arrays. ReadAction and WriteAction must keep the same order, since
 * WriteAction puts nothing between the blocks to tell them apart.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"

#include "Base/Collections/Lists.h"
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFileUtils.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

template <class T>
void WriteItem(BinaryWriter& writer, const T& number)
{
    writer.Write<T>(number);
}

void WriteItem(BinaryWriter& writer, const std::string& text)
{
    writer.WriteString(text);
}

void WriteItem(BinaryWriter& writer, const Vector3& vector)
{
    for (const float component : {vector.x, vector.y, vector.z})
    {
        writer.Write<float>(component);
    }
}

// Lists of lists recurse: {{1, 2}, {3}} is written as size 2, then size 2, 1, 2, then size 1, 3.
template <class T>
void WriteItem(BinaryWriter& writer, const std::vector<T>& items)
{
    PmrVirtualDataFileUtils::WriteArraySize(writer, CountOf(items));
    for (const T& item : items)
    {
        WriteItem(writer, item);
    }
}

} // namespace

void RootActionData::ReadAction(BinaryReader& reader)
{
    ReadIntData(reader);
    ReadFloatData(reader);
    ReadLongData(reader);
    ReadStringData(reader);
    ReadIntListData(reader);
    ReadFloatListData(reader);
    ReadVector3ListData(reader);
}

void RootActionData::WriteAction(BinaryWriter& writer)
{
    WriteItem(writer, intData().dataValue);
    WriteItem(writer, floatData().dataValue);
    WriteItem(writer, longData().dataValue);
    WriteItem(writer, stringData().dataValue);
    WriteItem(writer, intDataList().dataValue);
    WriteItem(writer, floatDataList().dataValue);
    WriteItem(writer, vector3DataList().dataValue);
}

// A string field is stored as its index, in the int pool. With {"a"} pooled, writing "b" appends
// it and stores 1; writing "a" again stores 0.
void RootActionData::WriteField(const std::string& field)
{
    std::vector<std::string>& texts = stringData().dataValue;
    if (!field.empty())
    {
        AddUnique(texts, field);
    }
    WriteField(IndexOf(texts, field)); // -1 for the empty text, which is never in the pool.
}

} // namespace Palomir::AI::BehaviorTree
