#pragma once

#include "AssetPackageSupport/Runtime/Archives/PmrFileArchive.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"

namespace Palomir
{

/// Gives `PmrFileSystem` its data files from a group of `AssetPackageFileArchiveManager`. A missing group or file
/// raises `FileNotFoundError`.
class AssetPackageDataFileLoader final : public IPmrDataFileLoader
{
public:
    explicit AssetPackageDataFileLoader(std::string archiveName) : m_ArchiveName(std::move(archiveName)) {}

    Bytes ReadAllBytes(const std::string& assetPath) override;
    std::string ReadAllText(const std::string& assetPath) override;

private:
    Ref<IPmrFileArchive> OpenArchive(const std::string& assetPath) const;

    std::string m_ArchiveName;
};

/// Gives `PmrFileSystem` its data files as raw files of the default package. One that cannot be loaded raises
/// `FileNotFoundError`.
class AssetPackageDataRawFileLoader final : public IPmrDataFileLoader
{
public:
    Bytes ReadAllBytes(const std::string& assetPath) override;
    std::string ReadAllText(const std::string& assetPath) override;
};

} // namespace Palomir
