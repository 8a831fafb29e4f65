#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/IO/Bytes.h"

#include <string>
#include <vector>

namespace Engine
{

/// One asset's file inside a bundle. It views bytes that someone else owns.
struct BundleEntry
{
    std::string path;
    ByteSpan content;
    ByteSpan importSettings; ///< The text of the asset's ".import" file, if it has one.
};

/// The bytes of a bundle file, and the entries that lie in them.
class BundleArchive
{
public:
    static Bytes Write(const std::vector<BundleEntry>& entries);

    /// Raises `FormatError` for anything but a whole bundle with distinct paths.
    explicit BundleArchive(Bytes file);
    /// For a raw bundle, whose file is its one asset.
    BundleArchive(Bytes file, std::string assetPath);
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    const std::vector<BundleEntry>& entries() const { return m_Entries; }
    /// Null when there is none.
    const BundleEntry* Find(std::string_view path) const;

private:
    void Add(BundleEntry entry);

    Bytes m_File;
    std::vector<BundleEntry> m_Entries;
    HashMap<std::string, std::size_t> m_Indices;
};

} // namespace Engine
