/*
 * Maps a tag and a short asset name to a full path, storing just the directory and joining the two
 * on demand. A tool fills the table through AddAssetPath and saves it with Write; the client
 * restores it with Read and asks LookupAssetPath, which leaves the join and its cache to the tag's
 * entry. Read and Write must keep the same order: version, tag count, then for each tag its name,
 * its asset count and the pairs of name and directory.
 */
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookupData.h"

#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Extensions/StringUtils.h"
#include "Engine/Log/EngineLog.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"
#include "FileSystem/Runtime/Files/DirectoryTools.h"
#include "FileSystem/Runtime/Files/PathTools.h"

namespace Palomir
{
namespace
{

std::string ReadKey(PmrBinaryDataFileReader& file)
{
    std::optional<std::string> key = file.ReadString();
    if (!key)
    {
        throw FormatError("The asset-path lookup has a tag or an asset without a name.");
    }
    return std::move(*key);
}

} // namespace

Action<>& PmrAssetPathLookupData::generateData()
{
    return Immortal<Action<>, PmrAssetPathLookupData>();
}

std::optional<std::string> PmrAssetPathLookupData::LookupAssetPath(std::string_view tag, std::string_view key) const
{
    const PmrAssetPathLookupDataEntry* entry = m_AssetPathLookupDataEntry.Find(tag);
    return entry != nullptr ? entry->Lookup(key) : std::string(key);
}

void PmrAssetPathLookupData::AddAssetPath(const std::string& tag, std::string_view path, bool withoutExtension)
{
    // The entry is created before the path is checked, so a tag whose paths are all left out still
    // exists, and a lookup under it gives none instead of the key.
    PmrAssetPathLookupDataEntry& entry = m_AssetPathLookupDataEntry[tag];
    entry.assetTag = tag;
    if (!StringUtils::ContainsChinese(path))
    {
        // With withoutExtension, "Icons/sword.png" is listed as "sword", so the path that Lookup
        // joins later has no extension either.
        entry.Add(withoutExtension ? Path::GetFileNameWithoutExtension(path) : Path::GetFileName(path),
                  DirectoryTools::GetDirectoryName(path));
    }
}

void PmrAssetPathLookupData::Read(PmrBinaryDataFileReader& file, std::string_view filePath)
{
    file.BeginRead();
    if (const int version = file.ReadInt(); version != s_FileVersion)
    {
        EngineLog::Error(Format("File version not match {0} {1} {2}", version, s_FileVersion, filePath));
        return;
    }
    // The new table is built aside, so an error halfway through the file cannot leave a mixture of
    // old and new entries.
    OrderedMap<std::string, PmrAssetPathLookupDataEntry> entries;
    for (int left = file.ReadSize(); left > 0; --left)
    {
        PmrAssetPathLookupDataEntry entry;
        entry.Read(file);
        // The tag is copied out because the entry that holds it is moved from in the next call.
        const std::string tag = entry.assetTag;
        entries.Add(tag, std::move(entry));
    }
    file.EndRead();
    if (!entries.empty())
    {
        // The cached full paths live inside the entries, so they go away with the old table.
        m_AssetPathLookupDataEntry = std::move(entries);
    }
}

void PmrAssetPathLookupData::Write(const std::string& filePath) const
{
    Directory::CreateForFile(filePath);
    const auto file = New<PmrBinaryDataFileWritter>(filePath);
    file->Write(s_FileVersion);
    file->WriteSize(m_AssetPathLookupDataEntry.size());
    for (const auto& [tag, entry] : m_AssetPathLookupDataEntry)
    {
        entry.Write(*file);
    }
    file->Dispose();
}

std::optional<std::string> PmrAssetPathLookupData::PmrAssetPathLookupDataEntry::Lookup(std::string_view name) const
{
    if (const std::string* fullPath = m_AssetNameForFullPath.Find(name))
    {
        return *fullPath;
    }
    const std::string* directory = m_AssetNameForDirectory.Find(name);
    if (directory == nullptr)
    {
        return std::nullopt;
    }
    // This fills the mutable cache from a const method, so lookups also count as writes where
    // threads are concerned.
    return m_AssetNameForFullPath.try_emplace(std::string(name), PathTools::ConcatPath(*directory, name)).first->second;
}

void PmrAssetPathLookupData::PmrAssetPathLookupDataEntry::Add(const std::string& name, std::string directory)
{
    m_AssetNameForDirectory.Add(name, std::move(directory));
}

void PmrAssetPathLookupData::PmrAssetPathLookupDataEntry::Read(PmrBinaryDataFileReader& file)
{
    assetTag = ReadKey(file);
    for (int left = file.ReadSize(); left > 0; --left)
    {
        const std::string name = ReadKey(file);
        Add(name, file.ReadString().value_or(""));
    }
}

void PmrAssetPathLookupData::PmrAssetPathLookupDataEntry::Write(PmrBinaryDataFileWritter& file) const
{
    file.Write(assetTag);
    file.WriteSize(m_AssetNameForDirectory.size());
    for (const auto& [name, directory] : m_AssetNameForDirectory)
    {
        file.Write(name);
        file.Write(directory);
    }
}

} // namespace Palomir
