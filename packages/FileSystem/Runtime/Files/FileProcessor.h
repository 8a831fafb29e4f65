#pragma once

#include "Base/IO/Bytes.h"
#include "Base/Objects/Ref.h"

namespace Engine
{
class AssetBundle;
}

namespace Palomir
{

/// Stands between the logical names and contents of files and what is stored on the disk.
class IFileProcessor : public virtual Object
{
public:
    virtual void Initialize(std::string_view fileNameLookupPath, std::string_view key) = 0;

    /// These give the name that a file is stored under.
    virtual std::string MD5HashFileName(std::string_view name) = 0;
    virtual std::string MD5HashFileNameWithBundleId(std::string_view name) = 0;
    virtual std::string ProcessAppConfigName(std::string_view name) = 0;
    virtual std::string ProcessFileName(std::string_view name) = 0;

    /// Reads a stored file into its plain bytes; false, and no bytes, when it is missing.
    virtual bool ProcessFile(std::string_view filePath, Bytes& bytes) = 0;

    /// These turn stored content into plain content. Bytes are changed in place.
    virtual std::string ProcessFileContent(std::string_view text) = 0;
    virtual std::string ProcessFileContent(MutableByteSpan bytes) = 0;
    virtual void ProcessBytes(MutableByteSpan bytes) = 0;
    virtual std::string ProcessFileContentWithBundleIdKey(MutableByteSpan bytes) = 0;

    /// Loads a bundle from the platform's folder of the streaming assets.
    virtual Ref<AssetBundle> LoadEncodeABFromStreamingAssets(std::string_view bundleName) = 0;
    virtual std::uint64_t GetStreamingAssetABOffset(std::string_view bundleName) = 0;
};

/// For files that are stored as they are.
class DefaultFileProcessor : public IFileProcessor
{
public:
    void Initialize(std::string_view /*fileNameLookupPath*/, std::string_view /*key*/) override {}
    std::string MD5HashFileName(std::string_view name) override { return std::string(name); }
    std::string MD5HashFileNameWithBundleId(std::string_view name) override { return std::string(name); }
    std::string ProcessAppConfigName(std::string_view name) override { return std::string(name); }
    std::string ProcessFileName(std::string_view name) override { return std::string(name); }
    bool ProcessFile(std::string_view filePath, Bytes& bytes) override;
    std::string ProcessFileContent(std::string_view text) override { return std::string(text); }
    std::string ProcessFileContent(MutableByteSpan bytes) override;
    void ProcessBytes(MutableByteSpan /*bytes*/) override {}
    std::string ProcessFileContentWithBundleIdKey(MutableByteSpan bytes) override;
    Ref<AssetBundle> LoadEncodeABFromStreamingAssets(std::string_view bundleName) override;
    std::uint64_t GetStreamingAssetABOffset(std::string_view /*bundleName*/) override { return 0; }
};

/// For files that are scrambled with a repeating key, under hashed or translated names. That keeps casual eyes out; it
/// is no encryption. The game installs it with `PmrFileSystem::setFileProcessor`.
class ObscureFileProcessor : public IFileProcessor
{
public:
    /// The name table is read by whichever processor is installed at this moment: initialise first and install
    /// afterwards for a plain table, the other way round for a scrambled one.
    void Initialize(std::string_view fileNameLookupPath, std::string_view key) override;
    std::string MD5HashFileName(std::string_view name) override;
    std::string MD5HashFileNameWithBundleId(std::string_view name) override;
    std::string ProcessAppConfigName(std::string_view name) override;
    std::string ProcessFileName(std::string_view name) override;
    bool ProcessFile(std::string_view filePath, Bytes& bytes) override;
    std::string ProcessFileContent(std::string_view text) override;
    std::string ProcessFileContent(MutableByteSpan bytes) override;
    void ProcessBytes(MutableByteSpan bytes) override;
    /// Unscrambles with a key derived from the application's identifier.
    std::string ProcessFileContentWithBundleIdKey(MutableByteSpan bytes) override;
    Ref<AssetBundle> LoadEncodeABFromStreamingAssets(std::string_view bundleName) override;
    /// The length of the key.
    std::uint64_t GetStreamingAssetABOffset(std::string_view bundleName) override;

private:
    Bytes m_Key;
};

} // namespace Palomir
