/*
 * Loads, saves and fills the editor's record of a scene's regions. Both loaders end in `LoadFrom`,
 * which brackets `Read` with the file reader's begin and end calls. `Read` and `Write` must go
 * through the same fields in the same order, as no field is tagged and the cell count is known
 * only from width × height.
 */
#include "SceneSystem/Runtime/AreaRegions/SEAreaRegionData.h"

#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"

#include <limits>

namespace Palomir
{

namespace
{

Ref<SEAreaRegionData> LoadFrom(const Ref<PmrBinaryDataFileReader>& reader)
{
    const auto data = New<SEAreaRegionData>();
    reader->BeginRead();
    data->Read(*reader);
    reader->EndRead();
    reader->Dispose();
    return data;
}

} // namespace

Ref<SEAreaRegionData> SEAreaRegionData::LoadFromFile(const std::string& fullPath)
{
    return LoadFrom(New<PmrBinaryDataFileReader>(File::ReadAllBytes(fullPath)));
}

Ref<SEAreaRegionData> SEAreaRegionData::LoadFromBytes(Bytes data)
{
    return LoadFrom(New<PmrBinaryDataFileReader>(std::move(data)));
}

void SEAreaRegionData::Read(PmrBinaryDataReader& file)
{
    FileVersion = file.ReadInt();
    sceneID = file.ReadInt();
    sceneName = file.ReadString().value_or("");
    const std::int32_t width = file.ReadInt();
    const std::int32_t height = file.ReadInt();
    // Taken in 64 bits so that large sides cannot wrap. The sign tests come first in the
    // condition, so the cast to unsigned sees no negative count.
    const std::int64_t cells = static_cast<std::int64_t>(width) * height;
    // Each value takes at least one byte.
    if (width < 0 || height < 0 || cells > std::numeric_limits<std::int32_t>::max() ||
        static_cast<std::uint64_t>(cells) > file.remaining())
    {
        throw FormatError(Format("An area region of {0} × {1} cells does not fit the {2} bytes left", width, height,
                                 file.remaining()));
    }
    // Set only once the size has passed, so a refused size leaves the old size and cells as they
    // were. The version, scene id and name have been replaced by then.
    sceneWidth = width;
    sceneHeight = height;
    regionIdxs.assign(static_cast<size_t>(cells), 0);
    for (std::int32_t& cell : regionIdxs)
    {
        cell = file.ReadInt();
    }
    // Read and dropped, which moves the reader on to the end of the record.
    for (int reserved = 0; reserved < k_ReservedCount; ++reserved)
    {
        file.ReadString();
    }
    for (int reserved = 0; reserved < k_ReservedCount; ++reserved)
    {
        file.ReadInt();
    }
}

void SEAreaRegionData::Write(PmrBinaryDataWritter& file) const
{
    file.Write(FileVersion);
    file.Write(sceneID);
    file.Write(sceneName);
    file.Write(sceneWidth);
    file.Write(sceneHeight);
    for (const std::int32_t cell : regionIdxs)
    {
        file.Write(cell);
    }
    for (int reserved = 0; reserved < k_ReservedCount; ++reserved)
    {
        file.Write(std::string_view());
    }
    for (int reserved = 0; reserved < k_ReservedCount; ++reserved)
    {
        file.Write(0);
    }
}

void SEAreaRegionData::SaveToFile(const std::string& fullPath) const
{
    const auto file = New<PmrBinaryDataFileWritter>(fullPath);
    Write(*file);
    EngineLog::Info(Format("SEAreaRegionData Saved to {0}", fullPath));
    file->Close();
}

bool SEAreaRegionData::Fill(std::span<const Vector2> points, std::int32_t idx)
{
    // The fields are public and can be changed apart from each other, so the match is checked
    // before each fill; the index below relies on it.
    if (std::ssize(regionIdxs) != static_cast<std::int64_t>(sceneWidth) * sceneHeight)
    {
        throw RangeError(
            Format("The record holds {0} cells for {1} × {2}", regionIdxs.size(), sceneWidth, sceneHeight));
    }
    return AreaRegion::ForEachBoxCell(points, sceneWidth, sceneHeight, [&](std::int32_t x, std::int32_t y) {
        // Narrows the box to the polygon. For the triangle (0, 0), (4, 0), (0, 4) on a 5 × 5 grid,
        // cell (4, 4) is visited but keeps its value.
        if (IsPointInPolygon(points, Vector2(static_cast<float>(x), static_cast<float>(y)), 1.0f))
        {
            regionIdxs[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(sceneWidth)] = idx;
        }
    });
}

} // namespace Palomir
