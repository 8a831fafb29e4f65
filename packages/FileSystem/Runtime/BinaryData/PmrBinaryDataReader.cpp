/*
 * Turns bytes back into typed values, in the order in which they were written. Scalars pass
 * straight to the buffer, vectors and colors are built from floats, and arrays read a count and
 * then hand a member function to ReadItems. Each count is checked against the bytes left before
 * memory is taken for its items.
 */
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataReader.h"

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Lifetime.h"
#include "FileSystem/Runtime/BinaryData/StoredCurve.h"

namespace Palomir
{
namespace
{

using SharedInts = std::shared_ptr<const std::vector<int>>;

// Holds one array for each distinct single value. Many callers may point to the same array, so
// they get it as const.
struct SharedArrays
{
    SharedInts s_EmptyIntArray = std::make_shared<std::vector<int>>();
    HashMap<int, SharedInts> s_IntArrayCache;
};

const SharedInts& SingleIntArray(int value)
{
    // A value not seen before comes out as a null pointer, which is filled in place through this
    // reference, so that the next request finds it.
    SharedInts& array = Immortal<SharedArrays>().s_IntArrayCache[value];
    if (!array)
    {
        array = std::make_shared<std::vector<int>>(1, value);
    }
    return array;
}

} // namespace

PmrBinaryDataReader::PmrBinaryDataReader(Bytes bytes) : m_BinaryReader(std::move(bytes))
{
}

// The count must have passed ReadSize, since it sizes the vector before any item is read. A
// pointer to a virtual method still dispatches, so ReadString here reaches a subclass's override.
template <class T>
std::vector<T> PmrBinaryDataReader::ReadItems(int count, T (PmrBinaryDataReader::*readItem)())
{
    std::vector<T> items(static_cast<size_t>(count));
    for (T& item : items)
    {
        item = (this->*readItem)();
    }
    return items;
}

std::optional<std::string> PmrBinaryDataReader::ReadString()
{
    return m_BinaryReader.ReadString();
}

int PmrBinaryDataReader::ReadSize(size_t minItemSize)
{
    return m_BinaryReader.ReadSize(minItemSize);
}

int PmrBinaryDataReader::ReadInt()
{
    // The cast restores negative values: -1 is stored as 0xFFFFFFFF and comes back as -1.
    return static_cast<int>(m_BinaryReader.ReadUint());
}

bool PmrBinaryDataReader::ReadBool()
{
    return ReadByte() != 0;
}

std::int16_t PmrBinaryDataReader::ReadShort()
{
    return m_BinaryReader.ReadShort();
}

float PmrBinaryDataReader::ReadFloat()
{
    return m_BinaryReader.ReadFloat();
}

std::uint8_t PmrBinaryDataReader::ReadByte()
{
    return m_BinaryReader.ReadByte();
}

// The braces in these matter: unlike parentheses, they run the reads from left to right.
Vector2 PmrBinaryDataReader::ReadVector2()
{
    return {ReadFloat(), ReadFloat()};
}

Vector3 PmrBinaryDataReader::ReadVector3()
{
    return {ReadFloat(), ReadFloat(), ReadFloat()};
}

Vector4 PmrBinaryDataReader::ReadVector4()
{
    return {ReadFloat(), ReadFloat(), ReadFloat(), ReadFloat()};
}

Quaternion PmrBinaryDataReader::ReadQuaternion()
{
    return {ReadFloat(), ReadFloat(), ReadFloat(), ReadFloat()};
}

Color PmrBinaryDataReader::ReadColor()
{
    return {ReadFloat(), ReadFloat(), ReadFloat(), ReadFloat()};
}

PmrPos2D PmrBinaryDataReader::ReadPmrPos2D()
{
    return {ReadInt(), ReadInt()};
}

PmrTilePos2D PmrBinaryDataReader::ReadPmrTilePos()
{
    return {ReadInt(), ReadInt()};
}

std::optional<AnimationCurve> PmrBinaryDataReader::ReadAnimationCurve()
{
    // A key takes six floats and at least one byte for its integer, 25 bytes in all. With 60 bytes
    // left, a count of 3 is refused, as it needs 75.
    const int keyCount = ReadSize(k_FloatsPerCurveKey * sizeof(float) + 1);
    return ReadStoredCurve(keyCount, [this] { return ReadInt(); }, [this] { return ReadFloat(); });
}

std::shared_ptr<const std::vector<int>> PmrBinaryDataReader::ReadIntArray()
{
    const int count = ReadSize();
    if (count <= 1)
    {
        // The single value has to be read even when its array is already shared, or the next read
        // would start on it.
        return count == 0 ? Immortal<SharedArrays>().s_EmptyIntArray : SingleIntArray(ReadInt());
    }
    return std::make_shared<std::vector<int>>(ReadItems(count, &PmrBinaryDataReader::ReadInt));
}

std::vector<std::optional<std::string>> PmrBinaryDataReader::ReadStringArray()
{
    // A text takes at least one byte, whether it is stored inline or as an index, so the default
    // minimum also suits subclasses.
    return ReadItems(ReadSize(), &PmrBinaryDataReader::ReadString);
}

std::vector<float> PmrBinaryDataReader::ReadFloatArray()
{
    return ReadItems(ReadSize(sizeof(float)), &PmrBinaryDataReader::ReadFloat);
}

std::vector<Vector3> PmrBinaryDataReader::ReadVector3Array()
{
    // The size in memory serves as the stored size, so it must not exceed the 12 bytes of three
    // floats, or valid arrays would be refused.
    return ReadItems(ReadSize(sizeof(Vector3)), &PmrBinaryDataReader::ReadVector3);
}

std::vector<Vector4> PmrBinaryDataReader::ReadVector4Array()
{
    return ReadItems(ReadSize(sizeof(Vector4)), &PmrBinaryDataReader::ReadVector4);
}

std::vector<Color> PmrBinaryDataReader::ReadColorArray()
{
    return ReadItems(ReadSize(sizeof(Color)), &PmrBinaryDataReader::ReadColor);
}

std::vector<std::optional<AnimationCurve>> PmrBinaryDataReader::ReadAnimationCurveArray()
{
    // A curve without keys is a single zero byte, so no higher minimum could be asked;
    // ReadAnimationCurve checks the keys of each curve itself.
    return ReadItems(ReadSize(), &PmrBinaryDataReader::ReadAnimationCurve);
}

} // namespace Palomir
