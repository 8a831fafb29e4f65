#pragma once

#include "Base/IO/BinaryReader.h"
#include "Base/IO/BinaryWriter.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMap.h"

namespace Palomir
{

/// The kind of grid that a height-map file holds.
enum class HeightMapType : std::uint8_t
{
    TypeBitmap = 0,        ///< Columns of runs of heights.
    TypeTiledQuadTree = 1, ///< Numbered only: no reader exists.
};

/// The sizes of a height-map file's grid, all little-endian.
struct HeightMapContentHeader
{
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t vaildLineCount = 0; ///< Column records that follow.
    std::int32_t walkableCount = 0;   ///< The writer's walkable count; readers do not use it.

    static HeightMapContentHeader CreateFrom(BinaryReader& reader);
    void WriteTo(BinaryWriter& writer) const;
    /// The four values as the JSON text that the file header repeats for people to read.
    std::string ToJson() const;
};

/// What comes first in a height-map file.
struct HeightMapFileHeader
{
    std::string header; ///< Informational JSON, never parsed, so a damaged one does not stop a read.
    HeightMapType dataType = HeightMapType::TypeBitmap;

    static HeightMapFileHeader CreateFrom(BinaryReader& reader);
    void WriteTo(BinaryWriter& writer) const;
};

/// Reads height-map files (the writer is `PmrHeightMap::WriteToFile`). The file: a 7-bit-length JSON text, the type
/// byte, the content header, then for each column that has ground its index, its run count and its runs (first row,
/// length, heights).
class PmrHeightMapFile
{
public:
    /// A grid whose larger side squared passes this many cells is refused (a side of 4096 at the most).
    static inline std::int64_t maxCellCount = 16'777'216;

    /// Raises FileNotFoundError or IOError for the file, FormatError for its content.
    static Ref<PmrHeightMap> CreateFromFile(const std::string& assetPath);
    /// The bytes from the asset package's data-file loader of the named archive.
    static Ref<PmrHeightMap> CreateFromArchive(const std::string& assetPath, const std::string& archiveName);
    /// No map, and no message, for a grid kind other than columns of runs.
    static Ref<PmrHeightMap> CreateFromBinaryReader(BinaryReader& reader);
    /// A map from the pool, filled from the reader. Raises FormatError for a grid above `maxCellCount`, before the map
    /// is taken.
    static Ref<PmrHeightMap> CreateHeightMap(const HeightMapContentHeader& header, BinaryReader& reader);
};

} // namespace Palomir
