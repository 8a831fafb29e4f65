/*
 * Keeps two tables, sprite directories and sprite animations, and stores each in a binary file as
 * a version, a count and then text records. `SpriteConfig` opens a file, puts a new table in place
 * of the held one and lets that table fill itself through `Read`. Each `Read` must take the values
 * in exactly the order its `Write` puts them, as the records carry no field names.
 */
#include "GUI/Runtime/Sprites/SpriteConfig.h"

#include "Base/IO/File.h"
#include "Base/ScopeExit.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"

#include <algorithm>

namespace Palomir
{

// `Write` stamps these values and `Read` demands the same ones, so changing one makes files
// written under the old value unreadable.
std::int32_t SpriteData::s_FileVersion = 0;
std::int32_t SpriteAnimationLookup::s_FileVersion = 1;

namespace
{

/// Reads the version; logs and answers false when it is not the expected one.
bool ReadVersion(PmrBinaryDataFileReader& reader, std::int32_t expected, std::string_view filePath)
{
    // This takes the version off the reader, so the next integer the caller reads is the count.
    const int version = reader.ReadInt();
    if (version != expected)
    {
        PmrDebug::LogError(Format("File version not match {0} {1} {2}", version, expected, filePath));
        return false;
    }
    return true;
}

/// The entries to make room for: no more than the bytes left can hold, at `entryBytes` each at the least.
std::size_t Capacity(const PmrBinaryDataFileReader& reader, int count, std::size_t entryBytes)
{
    // The count comes from the file, and the cap keeps a wrong one from reserving huge memory:
    // with 10 bytes left at 2 bytes an entry, a count of 1000000 reserves only 5. Callers must
    // pass a positive count, since a negative one would turn into a huge unsigned value.
    return std::min(static_cast<std::size_t>(count), reader.remaining() / entryBytes);
}

std::string ReadText(PmrBinaryDataFileReader& reader)
{
    // A text read as none becomes an empty one, so the tables do not tell the two apart.
    return reader.ReadString().value_or("");
}

constexpr std::size_t k_SpriteEntryBytes = 2;    // Two text indices of one byte at the least.
constexpr std::size_t k_AnimationEntryBytes = 3; // Three.

} // namespace

void SpriteData::Write(const std::string& filePath) const
{
    const auto file = New<PmrBinaryDataFileWritter>(filePath);
    PmrBinaryDataFileWritter& writer = *file;
    writer.Write(s_FileVersion);
    // The count goes before the records because the reader loops by it. A missing table is written
    // as 0, and reading 0 creates no table.
    writer.Write(m_AssetDirectory ? static_cast<int>(m_AssetDirectory->size()) : 0);
    if (m_AssetDirectory)
    {
        for (const auto& [name, directory] : *m_AssetDirectory)
        {
            writer.Write(std::optional<std::string_view>(name));
            writer.Write(std::optional<std::string_view>(directory));
        }
    }
    writer.Close();
}

bool SpriteData::Read(PmrBinaryDataFileReader& reader, std::string_view filePath)
{
    reader.BeginRead();
    if (!ReadVersion(reader, s_FileVersion, filePath))
    {
        return false;
    }
    const int count = reader.ReadInt();
    if (count > 0)
    {
        const std::size_t capacity = Capacity(reader, count, k_SpriteEntryBytes);
        // Both maps are made together, here and in `AddSprite`, because `LookupSprite` tests only
        // `m_AssetDirectory` before it uses the cache.
        m_AssetDirectory.emplace();
        m_AssetDirectory->reserve(capacity);
        m_AssetNameForAssetPath.emplace();
        m_AssetNameForAssetPath->reserve(capacity);
        for (int i = 0; i < count; ++i)
        {
            // The name is read in a statement of its own: C++ does not fix the order in which
            // arguments are evaluated, so two reads inside one call could swap name and directory.
            std::string name = ReadText(reader);
            m_AssetDirectory->Add(name, ReadText(reader));
        }
    }
    reader.EndRead();
    return true;
}

std::optional<std::string> SpriteData::LookupSprite(std::string_view name, std::string_view extension)
{
    if (!m_AssetDirectory)
    {
        return std::nullopt;
    }
    // The NUL keeps pairs apart that would otherwise join to the same key: "ab" with "c" and "a"
    // with "bc" would both be "abc". The extra 1 in the reserve is its place.
    std::string key;
    key.reserve(name.size() + 1 + extension.size());
    key.append(name).push_back('\0');
    key.append(extension);
    if (const std::string* cached = m_AssetNameForAssetPath->Find(key))
    {
        return *cached;
    }
    const std::string* directory = m_AssetDirectory->Find(name);
    // A miss is not cached, so a name added later with `AddSprite` is found.
    if (directory == nullptr)
    {
        return std::nullopt;
    }
    // A sprite "icon" in the directory "UI/Common" with the extension ".png" gives
    // "UI/Common/icon.png"; the extension has to bring its own dot.
    std::string path = Format("{0}/{1}{2}", *directory, name, extension);
    m_AssetNameForAssetPath->Add(std::move(key), path);
    return path;
}

void SpriteData::AddSprite(const std::string& name, std::string directory)
{
    if (!m_AssetDirectory)
    {
        m_AssetDirectory.emplace();
        m_AssetNameForAssetPath.emplace();
    }
    // Entries can be added but not changed, since a repeated name raises; paths already in the
    // cache therefore stay right.
    m_AssetDirectory->Add(name, std::move(directory));
}

const OrderedMap<std::string, std::string>* SpriteData::assetDirectory() const
{
    return m_AssetDirectory ? &*m_AssetDirectory : nullptr;
}

void SpriteAnimationLookup::Write(const std::string& filePath) const
{
    const auto file = New<PmrBinaryDataFileWritter>(filePath);
    PmrBinaryDataFileWritter& writer = *file;
    writer.Write(s_FileVersion);
    writer.Write(m_SpriteAnimationLookupData ? static_cast<int>(m_SpriteAnimationLookupData->size()) : 0);
    if (m_SpriteAnimationLookupData)
    {
        for (const auto& [name, data] : *m_SpriteAnimationLookupData)
        {
            // Three texts make a record: name, format, path. A change to their number or order
            // needs the same change in `Read`, and `k_AnimationEntryBytes` counts them too.
            writer.Write(std::optional<std::string_view>(name));
            writer.Write(std::optional<std::string_view>(data.richtext_fmt));
            writer.Write(std::optional<std::string_view>(data.assetPath));
        }
    }
    writer.Close();
}

bool SpriteAnimationLookup::Read(PmrBinaryDataFileReader& reader, std::string_view fileName)
{
    reader.BeginRead();
    if (!ReadVersion(reader, s_FileVersion, fileName))
    {
        return false;
    }
    const int count = reader.ReadInt();
    if (count > 0)
    {
        m_SpriteAnimationLookupData.emplace();
        m_SpriteAnimationLookupData->reserve(Capacity(reader, count, k_AnimationEntryBytes));
        for (int i = 0; i < count; ++i)
        {
            std::string name = ReadText(reader);
            // Name and format are both read before the call below, which leaves the path as its
            // only read and so keeps the file's order.
            std::string format = ReadText(reader);
            m_SpriteAnimationLookupData->Add(name, SpriteAnimationLookupData(std::move(format), ReadText(reader)));
        }
    }
    reader.EndRead();
    return true;
}

const SpriteAnimationLookupData* SpriteAnimationLookup::LookupSpriteAnimation(std::string_view name) const
{
    return m_SpriteAnimationLookupData ? m_SpriteAnimationLookupData->Find(name) : nullptr;
}

void SpriteAnimationLookup::AddSpriteAnimation(const std::string& name, SpriteAnimationLookupData data)
{
    // The table comes into being with its first entry; until then lookups answer none and `Write`
    // stores a count of 0.
    if (!m_SpriteAnimationLookupData)
    {
        m_SpriteAnimationLookupData.emplace();
    }
    m_SpriteAnimationLookupData->Add(name, std::move(data));
}

bool SpriteConfig::ReadSpriteAtlas(std::string_view /*root*/, std::string_view localUrl)
{
    // The bytes are loaded before the held table is replaced, so a file that cannot be read leaves
    // the earlier table in place.
    const auto file = New<PmrBinaryDataFileReader>(File::ReadAllBytes(localUrl));
    PmrBinaryDataFileReader& reader = *file;
    // Runs on each way out, be it a refused version or an exception from `Read`, and before `file`
    // itself goes, as it is declared after it.
    const ScopeExit dispose([&] { reader.Dispose(); });
    // A new table rather than a refilled one: callers that still hold the earlier `Ref` keep their
    // entries. After a refused version the new table stays held, without entries.
    m_SpriteConfig = New<SpriteData>();
    return m_SpriteConfig->Read(reader, localUrl);
}

bool SpriteConfig::ReadSpriteAnimation(std::string_view /*root*/, std::string_view localUrl)
{
    const auto file = New<PmrBinaryDataFileReader>(File::ReadAllBytes(localUrl));
    PmrBinaryDataFileReader& reader = *file;
    const ScopeExit dispose([&] { reader.Dispose(); });
    // Replaced before reading, as for the sprite table, so a refused file leaves an empty lookup
    // and not the previous one.
    m_SpriteAnimationLookup = New<SpriteAnimationLookup>();
    return m_SpriteAnimationLookup->Read(reader, localUrl);
}

bool SpriteConfig::WriteSpriteAtlas(const SpriteData& spconfig, const std::string& localUrl)
{
    // The answer is true whenever `Write` returns; a failure can reach the caller only as an
    // exception.
    spconfig.Write(localUrl);
    return true;
}

bool SpriteConfig::WriteSpriteAnimation(const SpriteAnimationLookup& lookup, const std::string& localUrl)
{
    lookup.Write(localUrl);
    return true;
}

std::optional<std::string> SpriteConfig::LookupSprite(std::string_view tag, std::string_view key) const
{
    return PmrAssetPathLookup::Instance()->LookupAssetPath(tag, key);
}

const SpriteAnimationLookupData* SpriteConfig::LookupSpriteAnimation(std::string_view name) const
{
    // The result points into the held table, so look it up again after a new `ReadSpriteAnimation`
    // rather than keeping it.
    return m_SpriteAnimationLookup ? m_SpriteAnimationLookup->LookupSpriteAnimation(name) : nullptr;
}

} // namespace Palomir
