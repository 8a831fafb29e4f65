/*
 * Writes a small height map to disk, packs its bytes into game content and reads it back through a
 * named archive group. The group must be registered with AddLoaded before CreateFromArchive can
 * find a file in it.
 */
#include "AssetPackageSupport/Runtime/Archives/AssetPackageFileArchiveManager.h"
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "FacadeSupport/GameContent.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapFile.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

TEST(PmrHeightMapFile, ReadsAMapFromAnArchiveGroupAndRaisesWhenTheFileOrGroupIsMissing)
{
    TestSupport::GameContent content;
    const auto map = New<PmrHeightMap>();
    map->Build(3, 2);
    map->Set(0, 1, 1.5f);
    map->Set(2, 0, -7.25f);
    const std::string written = content.folder().PathOf("Ground.bytes");
    map->WriteToFile(written);
    const Bytes bytes = File::ReadAllBytes(written);
    content.Add("Maps/Ground.bytes", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    content.Add("Maps/Marker.txt", "marker");
    // The same file without its last two bytes, so the headers are intact and only the end of the
    // data is missing.
    content.Add("Maps/Cut.bytes", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size() - 2));
    // Only the marker is loaded, yet the reads below find the other files through the group
    // registered from it.
    AssetPackageFileArchiveManager::AddLoaded("Maps", content.Launch()->LoadAssetSync("Maps/Marker.txt"));

    const auto read = PmrHeightMapFile::CreateFromArchive("Maps/Ground.bytes", "Maps");
    ASSERT_TRUE(read);
    for (int x = 0; x < 3; ++x)
    {
        for (int z = 0; z < 2; ++z)
        {
            // Cells without ground are compared too: both maps must give the same answer and leave
            // the same record.
            HeightChunkMap expected;
            HeightChunkMap actual;
            EXPECT_EQ(map->Get(x, z, expected), read->Get(x, z, actual)) << x << ", " << z;
            EXPECT_EQ(expected, actual);
        }
    }

    EXPECT_THROW(PmrHeightMapFile::CreateFromArchive("Maps/Missing.bytes", "Maps"), FileNotFoundError);
    // The file exists, but no group was registered under this name, which raises the same error as
    // a missing file.
    EXPECT_THROW(PmrHeightMapFile::CreateFromArchive("Maps/Ground.bytes", "Other"), FileNotFoundError);
    EXPECT_THROW(PmrHeightMapFile::CreateFromArchive("Maps/Cut.bytes", "Maps"), FormatError);
}

} // namespace
} // namespace Palomir
