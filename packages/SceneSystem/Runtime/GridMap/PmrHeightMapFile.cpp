/*
 * Turns the bytes of a height-map file into a pooled height map. Both loading entry points read
 * the whole file into memory and pass it to `CreateFromBinaryReader`, which takes the two headers
 * in file order and leaves the columns to `PmrHeightMap::ReadFrom`. Each header's `CreateFrom` and
 * `WriteTo` must keep the same field order and widths, as the format carries no field names for
 * its binary part.
 */
#include "SceneSystem/Runtime/GridMap/PmrHeightMapFile.h"

#include "AssetPackageSupport/Runtime/Archives/AssetPackageDataFileLoader.h"
#include "Base/IO/File.h"
#include "Base/Text/Format.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapPool.h"

#include <algorithm>

namespace Palomir
{

HeightMapContentHeader HeightMapContentHeader::CreateFrom(BinaryReader& reader)
{
    HeightMapContentHeader header;
    header.width = reader.Read<std::uint16_t>();
    header.height = reader.Read<std::uint16_t>();
    header.vaildLineCount = reader.Read<std::uint16_t>();
    header.walkableCount = reader.Read<std::int32_t>();
    return header;
}

void HeightMapContentHeader::WriteTo(BinaryWriter& writer) const
{
    writer.Write<std::uint16_t>(width);
    writer.Write<std::uint16_t>(height);
    writer.Write<std::uint16_t>(vaildLineCount);
    writer.Write<std::int32_t>(walkableCount);
}

std::string HeightMapContentHeader::ToJson() const
{
    // The doubled braces produce the literal braces around the JSON object.
    return Format(R"({{"width":{0},"height":{1},"vaildLineCount":{2},"walkableCount":{3}}})", width, height,
                  vaildLineCount, walkableCount);
}

HeightMapFileHeader HeightMapFileHeader::CreateFrom(BinaryReader& reader)
{
    HeightMapFileHeader header;
    // The text is not used, but it must be read to bring the reader to the type byte.
    header.header = reader.ReadString();
    // An unknown number is kept as it is; `CreateFromBinaryReader` turns away whatever is not
    // `TypeBitmap`.
    header.dataType = static_cast<HeightMapType>(reader.Read<std::uint8_t>());
    return header;
}

void HeightMapFileHeader::WriteTo(BinaryWriter& writer) const
{
    writer.WriteString(header);
    writer.Write<std::uint8_t>(static_cast<std::uint8_t>(dataType));
}

Ref<PmrHeightMap> PmrHeightMapFile::CreateFromFile(const std::string& assetPath)
{
    const Bytes bytes = File::ReadAllBytes(assetPath);
    BinaryReader reader(bytes);
    return CreateFromBinaryReader(reader);
}

Ref<PmrHeightMap> PmrHeightMapFile::CreateFromArchive(const std::string& assetPath, const std::string& archiveName)
{
    const auto loader = New<AssetPackageDataFileLoader>(archiveName);
    const Bytes bytes = loader->ReadAllBytes(assetPath);
    BinaryReader reader(bytes);
    return CreateFromBinaryReader(reader);
}

Ref<PmrHeightMap> PmrHeightMapFile::CreateFromBinaryReader(BinaryReader& reader)
{
    const HeightMapFileHeader fileHeader = HeightMapFileHeader::CreateFrom(reader);
    if (fileHeader.dataType != HeightMapType::TypeBitmap)
    {
        return nullptr;
    }
    const HeightMapContentHeader header = HeightMapContentHeader::CreateFrom(reader);
    return CreateHeightMap(header, reader);
}

Ref<PmrHeightMap> PmrHeightMapFile::CreateHeightMap(const HeightMapContentHeader& header, BinaryReader& reader)
{
    const std::int64_t side = std::max(header.width, header.height);
    // The square is tested because the storage is one: 5000 × 10 is just 50,000 cells, but its
    // square of 25,000,000 passes the default limit.
    if (side * side > maxCellCount)
    {
        reader.Fail(
            Format("A grid of {0} × {1} cells passes the limit of {2}", header.width, header.height, maxCellCount));
    }
    const Ref<PmrHeightMap> map = PmrHeightMapPool::Get(header.width, header.height);
    // Builds the map a second time at the size `Get` already gave it, so nothing grows and the
    // cells are merely cleared again.
    map->ReadFrom(header, reader);
    return map;
}

} // namespace Palomir
