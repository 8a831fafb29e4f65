#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/Singletons/Singleton.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"

#include <optional>
#include <string>

namespace Palomir
{

/// The sprite lookup: which directory holds each sprite. Read whole from a binary data file (docs/data-files.md) by
/// `SpriteConfig::ReadSpriteAtlas`; a file of another version is refused.
class SpriteData : public virtual Object
{
public:
    /// The version a file must carry. Nothing sets it here: it is 0 unless the game assigns one.
    static std::int32_t s_FileVersion;

    /// Writes the version, the count and the name and directory of each entry, in the map's order.
    void Write(const std::string& filePath) const;
    /// Reads the records after the header; false, logged, for a file of another version, which leaves the table
    /// without entries. A damaged file or a repeated name raises, and leaves the entries read so far.
    bool Read(PmrBinaryDataFileReader& reader, std::string_view filePath);

    /// "{directory}/{name}{extension}", or none for a name the table does not hold. Answers are cached by name and
    /// extension together.
    std::optional<std::string> LookupSprite(std::string_view name, std::string_view extension);

    /// Adds an entry for the build tools; a repeated name raises `DuplicateKeyError`.
    void AddSprite(const std::string& name, std::string directory);
    /// None until a file with an entry has been read, or an entry added.
    const OrderedMap<std::string, std::string>* assetDirectory() const;

private:
    std::optional<OrderedMap<std::string, std::string>> m_AssetDirectory;
    /// Keyed by the name, a NUL and the extension.
    std::optional<OrderedMap<std::string, std::string>> m_AssetNameForAssetPath;
};

/// One animation of the sprite-animation lookup.
struct SpriteAnimationLookupData
{
    SpriteAnimationLookupData() = default;
    SpriteAnimationLookupData(std::string richtext_fmt, std::string assetPath)
        : richtext_fmt(std::move(richtext_fmt)), assetPath(std::move(assetPath))
    {
    }

    std::string richtext_fmt; ///< How rich text shows it inline; {0} stands for the animation.
    std::string assetPath;    ///< Of the animation asset.
};

/// The sprite-animation lookup: each animation's rich-text format and asset path, read like the sprite lookup.
class SpriteAnimationLookup : public virtual Object
{
public:
    static std::int32_t s_FileVersion; ///< 1.

    void Write(const std::string& filePath) const;
    /// As `SpriteData::Read`.
    bool Read(PmrBinaryDataFileReader& reader, std::string_view fileName);

    /// None for an unknown name.
    const SpriteAnimationLookupData* LookupSpriteAnimation(std::string_view name) const;

    /// For the build tools; a repeated name raises `DuplicateKeyError`.
    void AddSpriteAnimation(const std::string& name, SpriteAnimationLookupData data);

private:
    std::optional<OrderedMap<std::string, SpriteAnimationLookupData>> m_SpriteAnimationLookupData;
};

/// Holds the two lookups that tell the user interface where its pictures live. The game reads both files at start-up;
/// the image loaders and the sprite-animation players ask it.
class SpriteConfig : public Singleton<SpriteConfig>
{
public:
    /// Reads the file at `localUrl` (a plain file) into a new table, which replaces the held one before it is read.
    /// False when the file's version does not match; a missing or damaged file, or a repeated name, raises, and the
    /// table read so far stays held. `root` is not used.
    bool ReadSpriteAtlas(std::string_view root, std::string_view localUrl);
    bool ReadSpriteAnimation(std::string_view root, std::string_view localUrl);

    static bool WriteSpriteAtlas(const SpriteData& spconfig, const std::string& localUrl);
    static bool WriteSpriteAnimation(const SpriteAnimationLookup& lookup, const std::string& localUrl);

    /// None before reading.
    Ref<SpriteData> GetSpriteData() const { return m_SpriteConfig; }
    Ref<SpriteAnimationLookup> GetSpriteAnimationLookup() const { return m_SpriteAnimationLookup; }

    /// The asset path of an icon, from the asset-path lookup; the sprite lookup is not asked.
    std::optional<std::string> LookupSprite(std::string_view tag, std::string_view key) const;
    /// None before an animation lookup has been read, and for an unknown name.
    const SpriteAnimationLookupData* LookupSpriteAnimation(std::string_view name) const;

    /// Nothing to do: the game reads the files itself.
    void LoadAll() {}
    void LoadAllEditor() {}

private:
    Ref<SpriteData> m_SpriteConfig;
    Ref<SpriteAnimationLookup> m_SpriteAnimationLookup;
};

} // namespace Palomir
