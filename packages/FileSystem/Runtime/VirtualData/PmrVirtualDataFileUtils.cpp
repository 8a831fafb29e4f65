/*
 * Decodes and encodes the basic pieces of a virtual data file: counts, type tags, vectors, curves,
 * arrays and the asset header. The array readers all go through ReadArray, which reads a 16-bit
 * count, checks it against the bytes left and then calls an item reader. Lists of arrays nest by
 * passing one array reader as the item reader of another.
 */
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFileUtils.h"

#include "Base/Numbers.h"
#include "FileSystem/Runtime/BinaryData/StoredCurve.h"

#include <functional>

namespace Palomir
{
namespace
{

using ArraySize = std::uint16_t;

// minItemSize is the fewest bytes that one item can take. The count is checked with it before the
// vector is allocated, so a damaged count fails early: 1000 integers need 4000 bytes left in the
// stream.
template <class ReadItem>
auto ReadArray(BinaryReader& stream, size_t minItemSize, ReadItem readItem)
{
    const int count = stream.CheckCount(PmrVirtualDataFileUtils::ReadArraySize(stream), minItemSize);
    std::vector<std::invoke_result_t<ReadItem, BinaryReader&>> items(static_cast<size_t>(count));
    for (auto& item : items)
    {
        // std::invoke accepts both member functions, such as BinaryReader::ReadString, and plain
        // ones, such as ReadVector3.
        item = std::invoke(readItem, stream);
    }
    return items;
}

template <class T>
std::vector<T> ReadNumbers(BinaryReader& stream)
{
    return ReadArray(stream, sizeof(T), &BinaryReader::Read<T>);
}

} // namespace

int PmrVirtualDataFileUtils::ReadArraySize(BinaryReader& stream)
{
    return stream.Read<ArraySize>();
}

void PmrVirtualDataFileUtils::WriteArraySize(BinaryWriter& stream, int size)
{
    // Narrow raises where a plain cast would wrap: 65536 would be stored as 0 and read back as an
    // empty list.
    stream.Write<ArraySize>(Narrow<ArraySize>(size));
}

PmrDataType PmrVirtualDataFileUtils::ReadDataType(BinaryReader& stream)
{
    return stream.Read<PmrDataType>();
}

void PmrVirtualDataFileUtils::WriteDataType(BinaryWriter& stream, PmrDataType type)
{
    stream.Write<PmrDataType>(type);
}

Vector3 PmrVirtualDataFileUtils::ReadVector3(BinaryReader& stream)
{
    return {stream.Read<float>(), stream.Read<float>(), stream.Read<float>()};
}

std::optional<AnimationCurve> PmrVirtualDataFileUtils::ReadAnimationCurve(BinaryReader& stream)
{
    // Unlike the arrays, a curve takes its count from ReadCount. The argument is the size of one
    // key: its floats and one integer.
    const int keyCount = stream.ReadCount(k_FloatsPerCurveKey * sizeof(float) + sizeof(int));
    return ReadStoredCurve(keyCount, [&] { return stream.Read<int>(); }, [&] { return stream.Read<float>(); });
}

std::vector<int> PmrVirtualDataFileUtils::ReadIntData(BinaryReader& stream)
{
    return ReadNumbers<int>(stream);
}

std::vector<float> PmrVirtualDataFileUtils::ReadFloatData(BinaryReader& stream)
{
    return ReadNumbers<float>(stream);
}

std::vector<std::int64_t> PmrVirtualDataFileUtils::ReadLongData(BinaryReader& stream)
{
    return ReadNumbers<std::int64_t>(stream);
}

std::vector<std::string> PmrVirtualDataFileUtils::ReadStringData(BinaryReader& stream)
{
    // The length of a text is not known ahead, so the check asks for just one byte for each.
    return ReadArray(stream, 1, &BinaryReader::ReadString);
}

std::vector<Vector3> PmrVirtualDataFileUtils::ReadVector3Data(BinaryReader& stream)
{
    return ReadArray(stream, sizeof(Vector3), ReadVector3);
}

std::vector<std::vector<int>> PmrVirtualDataFileUtils::ReadIntListData(BinaryReader& stream)
{
    // Even an empty inner array stores its own two-byte count, so three arrays need at least 6
    // bytes.
    return ReadArray(stream, sizeof(ArraySize), ReadIntData);
}

std::vector<std::vector<float>> PmrVirtualDataFileUtils::ReadFloatListData(BinaryReader& stream)
{
    return ReadArray(stream, sizeof(ArraySize), ReadFloatData);
}

std::vector<std::vector<Vector3>> PmrVirtualDataFileUtils::ReadVector3ListData(BinaryReader& stream)
{
    return ReadArray(stream, sizeof(ArraySize), ReadVector3Data);
}

PmrRuntimeAssetFileHeader::PmrRuntimeAssetFileHeader(std::string guid, std::string hash)
    : assetFileGuid(std::move(guid)), assetFileHash(std::move(hash))
{
}

// Members are initialized in the order of their declaration, guid before hash, which is the order
// that Write uses. Swapping the two fields in the struct would swap the reads as well.
PmrRuntimeAssetFileHeader::PmrRuntimeAssetFileHeader(BinaryReader& stream)
    : assetFileGuid(stream.ReadString()), assetFileHash(stream.ReadString())
{
}

void PmrRuntimeAssetFileHeader::Write(BinaryWriter& stream) const
{
    stream.WriteString(assetFileGuid);
    stream.WriteString(assetFileHash);
}

} // namespace Palomir
