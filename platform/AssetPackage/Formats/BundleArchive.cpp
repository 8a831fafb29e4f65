/*
 * Writes and reads a bundle: a magic string, a count, then for each entry its path, content and
 * import settings as counted blocks. Reading copies only the paths; the other two are views into
 * m_File, so they are valid no longer than the archive.
 */
#include "AssetPackage/Formats/BundleArchive.h"

#include "Base/Errors.h"
#include "Base/IO/BinaryReader.h"
#include "Base/IO/BinaryWriter.h"
#include "Base/Text/Format.h"

namespace Engine
{
namespace
{

constexpr std::string_view k_Magic = "PMRBNDL1";
// The three counts are there even when all the blocks are empty: 3 * 4 = 12 bytes.
constexpr std::size_t k_MinEntrySize = 3 * sizeof(std::int32_t);

void WriteBlock(BinaryWriter& writer, ByteSpan bytes)
{
    writer.WriteCount(bytes.size());
    writer.WriteBytes(bytes);
}

ByteSpan ReadBlock(BinaryReader& reader)
{
    return reader.ReadSpan(static_cast<std::size_t>(reader.ReadCount()));
}

} // namespace

Bytes BundleArchive::Write(const std::vector<BundleEntry>& entries)
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.WriteBytes(AsBytes(k_Magic));
    writer.WriteCount(entries.size());
    for (const BundleEntry& entry : entries)
    {
        WriteBlock(writer, AsBytes(entry.path));
        WriteBlock(writer, entry.content);
        WriteBlock(writer, entry.importSettings);
    }
    return stream.TakeBytes();
}

BundleArchive::BundleArchive(Bytes file) : m_File(std::move(file))
{
    BinaryReader reader(m_File);
    if (AsText(reader.ReadSpan(k_Magic.size())) != k_Magic)
    {
        reader.Fail("not a bundle");
    }
    for (int left = reader.ReadCount(k_MinEntrySize); left > 0; --left)
    {
        // Braces evaluate their items from left to right, so the three reads follow the order in
        // Write.
        Add({std::string(AsText(ReadBlock(reader))), ReadBlock(reader), ReadBlock(reader)});
    }
    if (reader.remaining() > 0)
    {
        reader.Fail("bytes after the last entry");
    }
}

BundleArchive::BundleArchive(Bytes file, std::string assetPath) : m_File(std::move(file))
{
    // Views the member, since the parameter has been moved from.
    Add({.path = std::move(assetPath), .content = m_File});
}

const BundleEntry* BundleArchive::Find(std::string_view path) const
{
    const std::size_t* index = m_Indices.Find(path);
    return index != nullptr ? &m_Entries[*index] : nullptr;
}

void BundleArchive::Add(BundleEntry entry)
{
    // The index is the place the entry is about to take, so it must be recorded before push_back.
    if (!m_Indices.TryAdd(entry.path, m_Entries.size()))
    {
        throw FormatError(Format("The bundle holds '{0}' twice.", entry.path));
    }
    m_Entries.push_back(std::move(entry));
}

} // namespace Engine
