/*
 * Serves a file's values out of pools, one for each kind, and separately decodes single tagged
 * values straight from a stream. The Read...Data methods fill the pools through
 * PmrVirtualDataFileUtils, BeginRead rewinds them, and the typed reads then take values in stored
 * order. Booleans, states and text indices share the integer pool, while vectors and colors share
 * the float pool. A reader that skips or adds one field therefore shifts every later value from
 * that pool.
 */
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFile.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Log/EngineLog.h"
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFileUtils.h"

namespace Palomir
{
namespace
{

using Utils = PmrVirtualDataFileUtils;

constexpr int k_EmptyTextIndex = -1;

// Assigns the values alone and does not rewind the pool, so a pass over newly loaded data has to
// open with BeginRead.
template <class T>
void Load(PmrVirtualDataValue<T>& pool, std::vector<T> values)
{
    if (!values.empty())
    {
        pool.dataValue = std::move(values);
    }
}

// A list with no arrays becomes an empty Value, but a list that holds one empty array is still
// boxed.
template <class T>
Value BoxUnlessEmpty(const std::vector<T>& items)
{
    return items.empty() ? Value() : Value::From(items);
}

} // namespace

void PmrVirtualDataFile::ReadIntData(BinaryReader& stream)
{
    Load(m_IntData, Utils::ReadIntData(stream));
}

void PmrVirtualDataFile::ReadFloatData(BinaryReader& stream)
{
    Load(m_FloatData, Utils::ReadFloatData(stream));
}

void PmrVirtualDataFile::ReadLongData(BinaryReader& stream)
{
    Load(m_LongData, Utils::ReadLongData(stream));
}

void PmrVirtualDataFile::ReadStringData(BinaryReader& stream)
{
    Load(m_StringData, Utils::ReadStringData(stream));
}

void PmrVirtualDataFile::ReadIntListData(BinaryReader& stream)
{
    Load(m_IntDataList, Utils::ReadIntListData(stream));
}

void PmrVirtualDataFile::ReadFloatListData(BinaryReader& stream)
{
    Load(m_FloatDataList, Utils::ReadFloatListData(stream));
}

void PmrVirtualDataFile::ReadVector3ListData(BinaryReader& stream)
{
    Load(m_Vector3DataList, Utils::ReadVector3ListData(stream));
}

// The pools have to be rewound together, since one record may draw on several of them and a pool
// left behind would put its fields out of step.
void PmrVirtualDataFile::BeginRead()
{
    m_IntData.BeginRead();
    m_FloatData.BeginRead();
    m_StringData.BeginRead();
    m_IntDataList.BeginRead();
    m_FloatDataList.BeginRead();
    m_LongData.BeginRead();
    m_Vector3DataList.BeginRead();
    m_AnimationCurveData.BeginRead();
}

int PmrVirtualDataFile::ReadInt32()
{
    return m_IntData.Read();
}

bool PmrVirtualDataFile::ReadBoolean()
{
    return ReadInt32() != 0;
}

PmrRunningState PmrVirtualDataFile::ReadPmrRunningState()
{
    return static_cast<PmrRunningState>(ReadInt32());
}

float PmrVirtualDataFile::ReadSingle()
{
    return m_FloatData.Read();
}

std::int64_t PmrVirtualDataFile::ReadLong()
{
    return m_LongData.Read();
}

const std::string& PmrVirtualDataFile::ReadString()
{
    const int index = ReadInt32();
    // The text is picked by index and not by position, so records can share one: the integer 2
    // gives the third text each time. The empty text has to be an immortal object because a
    // reference to it is returned.
    return index == k_EmptyTextIndex ? Immortal<const std::string>() : At(m_StringData.dataValue, index);
}

Vector3 PmrVirtualDataFile::ReadVector3()
{
    // Braces guarantee evaluation from left to right, so the components are taken in stored order;
    // arguments in parentheses would not guarantee that.
    return {ReadSingle(), ReadSingle(), ReadSingle()};
}

Vector4 PmrVirtualDataFile::ReadVector4()
{
    return {ReadSingle(), ReadSingle(), ReadSingle(), ReadSingle()};
}

Color PmrVirtualDataFile::ReadColor()
{
    return {ReadSingle(), ReadSingle(), ReadSingle(), ReadSingle()};
}

const std::vector<int>& PmrVirtualDataFile::ReadIntArray()
{
    return m_IntDataList.Read();
}

const std::vector<float>& PmrVirtualDataFile::ReadFloatArray()
{
    return m_FloatDataList.Read();
}

const std::vector<Vector3>& PmrVirtualDataFile::ReadVector3Array()
{
    return m_Vector3DataList.Read();
}

std::shared_ptr<const AnimationCurve> PmrVirtualDataFile::ReadAnimationCurve()
{
    // The curve pool is handed the integer and float pools to read from, and this class has no
    // load method for curves.
    return m_AnimationCurveData.Read(m_IntData, m_FloatData);
}

Value PmrVirtualDataFile::ReadValue(BinaryReader& stream)
{
    // Everything here comes from the stream, so the pools and their positions are not touched.
    switch (const PmrDataType type = Utils::ReadDataType(stream))
    {
    case PmrDataType::TypeInt32:
        return stream.Read<int>();
    case PmrDataType::TypeBool:
        return stream.Read<bool>();
    case PmrDataType::TypeFloat:
        return stream.Read<float>();
    case PmrDataType::TypeLong:
        return stream.Read<std::int64_t>();
    case PmrDataType::TypeVector3:
        return Value::From(Utils::ReadVector3(stream));
    case PmrDataType::TypeVector4:
        return Value::From(
            Vector4{stream.Read<float>(), stream.Read<float>(), stream.Read<float>(), stream.Read<float>()});
    case PmrDataType::TypeIntArray:
        return BoxUnlessEmpty(Utils::ReadIntListData(stream));
    case PmrDataType::TypeFloatArray:
        return BoxUnlessEmpty(Utils::ReadFloatListData(stream));
    case PmrDataType::TypeString:
        return stream.ReadString();
    case PmrDataType::TypeSceneObject:
        // Nothing is read after the tag, so the next value is expected right behind it.
        return {};
    case PmrDataType::TypeAnimationCurve:
    {
        const std::optional<AnimationCurve> curve = Utils::ReadAnimationCurve(stream);
        return curve ? Value::From(*curve) : Value();
    }
    default:
        EngineLog::Error(Format("unknow data type {0}", type));
        // The length of an unknown kind cannot be known, so no bytes are skipped and the stream
        // stays just behind the tag.
        return 0;
    }
}

} // namespace Palomir
