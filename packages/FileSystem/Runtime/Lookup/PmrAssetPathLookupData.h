#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/HashMap.h"
#include "Base/Collections/OrderedMap.h"

#include <optional>

namespace Palomir
{

class PmrBinaryDataFileReader;
class PmrBinaryDataFileWritter;

/// The directory of each asset, by its tag and its short name. A build tool fills and writes it; the client reads it.
class PmrAssetPathLookupData : public virtual Object
{
public:
    static inline int s_FileVersion = 0;

    /// The hook through which a tool fills a table. The client never calls it.
    static Action<>& generateData();

    /// The asset's full path; the key itself under an unknown tag, and none for a key that its tag does not list.
    std::optional<std::string> LookupAssetPath(std::string_view tag, std::string_view key) const;

    /// A path with a Chinese character is left out. A name that the tag lists already raises DuplicateKeyError.
    void AddAssetPath(const std::string& tag, std::string_view path, bool withoutExtension);

    /// Replaces the table. It stays as it was when the file has no tags, is of another version (which is logged) or is
    /// damaged (which raises). `filePath` is for the log.
    void Read(PmrBinaryDataFileReader& file, std::string_view filePath);
    /// Creates the file's directory too.
    void Write(const std::string& filePath) const;

private:
    /// The assets of one tag.
    class PmrAssetPathLookupDataEntry
    {
    public:
        std::string assetTag;

        std::optional<std::string> Lookup(std::string_view name) const;
        void Add(const std::string& name, std::string directory);
        void Read(PmrBinaryDataFileReader& file);
        void Write(PmrBinaryDataFileWritter& file) const;

    private:
        OrderedMap<std::string, std::string> m_AssetNameForDirectory;
        /// Filled by lookups, so that an asset asked for often is put together once. It only grows.
        mutable HashMap<std::string, std::string> m_AssetNameForFullPath;
    };

    OrderedMap<std::string, PmrAssetPathLookupDataEntry> m_AssetPathLookupDataEntry;
};

} // namespace Palomir
