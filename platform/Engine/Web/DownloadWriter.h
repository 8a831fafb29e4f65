#pragma once

#include "Base/IO/FileStream.h"

#include <optional>
#include <string>

namespace Engine
{

/// Takes the body of a successful reply as it arrives. Its request owns it and calls it on the network thread, so it
/// must not touch engine objects. An error that it raises ends the request with `DataProcessingError`. It is destroyed
/// without `Finish` when the request fails or is aborted.
class DownloadWriter
{
public:
    virtual ~DownloadWriter() = default;

    virtual void Write(ByteSpan bytes) = 0;
    /// The whole body has been written.
    virtual void Finish() = 0;
};

/// Writes straight into a file, making the folders above it. What a failed request had written stays.
class FileDownloadWriter final : public DownloadWriter
{
public:
    explicit FileDownloadWriter(std::string path) : m_Path(std::move(path)) {}

    void Write(ByteSpan bytes) override;
    void Finish() override;

private:
    std::string m_Path;
    std::optional<FileStream> m_File;
};

} // namespace Engine
