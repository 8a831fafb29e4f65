/*
 * Ties the game's single asset-path table to its file, which is read on demand by the first lookup
 * or at once by LoadAll.
 */
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"

#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"

namespace Palomir
{

void PmrAssetPathLookup::LoadAll()
{
    Instance()->Read(filePath);
}

void PmrAssetPathLookup::LoadAllEditor()
{
    LoadAll();
}

std::optional<std::string> PmrAssetPathLookup::LookupAssetPath(std::string_view tag, std::string_view key)
{
    if (!m_PmrAssetPathLookup)
    {
        Read(filePath);
    }
    return m_PmrAssetPathLookup->LookupAssetPath(tag, key);
}

void PmrAssetPathLookup::Read(std::string_view path)
{
    // A later load refills the same object, so whoever holds the result of GetSpriteData sees the
    // new contents.
    if (!m_PmrAssetPathLookup)
    {
        m_PmrAssetPathLookup = New<PmrAssetPathLookupData>();
    }
    const auto file = New<PmrBinaryDataFileReader>(PmrFileSystem::ReadConfigAllBytes(std::string(path)));
    m_PmrAssetPathLookup->Read(*file, path);
}

} // namespace Palomir
