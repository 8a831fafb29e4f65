#pragma once

#include "Base/Objects/Lifetime.h"
#include "Engine/Objects/Asset.h"

#include <string>

namespace Palomir
{

/// The content of one data file, wherever it is stored.
class IPmrFileArchive : public IDisposable
{
public:
    virtual Bytes bytes() const = 0;
    virtual std::string text() const = 0;
};

/// A data file in a text asset. Reading raises `NullReferenceError` once it is disposed of or the asset is unloaded.
class PmrFileArchive final : public IPmrFileArchive
{
public:
    explicit PmrFileArchive(Ref<TextAsset> textAsset) : m_TextAsset(std::move(textAsset)) {}

    Bytes bytes() const override { return m_TextAsset->bytes(); }
    std::string text() const override { return m_TextAsset->text(); }

    /// Gives the asset up, for the engine to unload. One that others still use is not taken from under them.
    void Dispose() override { m_TextAsset = nullptr; }

private:
    Ref<TextAsset> m_TextAsset;
};

/// A data file on the disk, read anew for each call. A missing one raises `FileNotFoundError` then.
class PmrVirtualFileArchive final : public IPmrFileArchive
{
public:
    explicit PmrVirtualFileArchive(std::string filePath) : m_FilePath(std::move(filePath)) {}

    Bytes bytes() const override;
    std::string text() const override;
    void Dispose() override {}

private:
    std::string m_FilePath;
};

struct FileArchiveSetting
{
    /// For the game to choose between the two kinds of archive.
    static inline bool loadFromBundle = true;
};

} // namespace Palomir
