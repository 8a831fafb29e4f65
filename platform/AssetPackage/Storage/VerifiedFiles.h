#pragma once

#include "AssetPackage/Formats/PackageManifest.h"
#include "AssetPackage/Formats/Sha256.h"
#include "Engine/Web/DownloadWriter.h"

#include <optional>

namespace Engine
{

/// Compares bytes, as they pass, with what the manifest lists for a bundle. Both operations raise `FormatError`.
class BundleCheck
{
public:
    explicit BundleCheck(const BundleInfo& bundle) : m_ListedDigest(bundle.sha256), m_BytesLeft(bundle.size) {}

    /// Refuses bytes beyond the listed size.
    void Append(ByteSpan bytes);
    void Finish();

private:
    std::string m_ListedDigest;
    std::int64_t m_BytesLeft;
    Sha256 m_Digest;
};

/// Streams a download into the cache. The file appears under its name only when all of it has passed the check.
class VerifyingWriter final : public DownloadWriter
{
public:
    VerifyingWriter(const BundleInfo& bundle, std::string path) : m_Check(bundle), m_Path(std::move(path)) {}

    void Write(ByteSpan bytes) override;
    void Finish() override;

private:
    AtomicFile& OpenFile();

    BundleCheck m_Check;
    std::string m_Path;
    std::optional<AtomicFile> m_File;
};

/// Reads a bundle's file a piece at a time. The bytes that are checked are the bytes that are used, so changing the
/// file meanwhile gains nothing. It raises `IOError` for an unreadable file and `FormatError` for a wrong one.
class VerifyingReader
{
public:
    VerifyingReader(const BundleInfo& bundle, std::string path);

    /// Answers whether the whole file has now been read and found right.
    bool ReadPiece();
    float progress() const;
    Bytes TakeBytes() { return std::move(m_Bytes); }

private:
    BundleCheck m_Check;
    FileStream m_File;
    std::size_t m_Size;
    Bytes m_Bytes;
};

} // namespace Engine
