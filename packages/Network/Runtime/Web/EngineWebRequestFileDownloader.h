#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Web/WebRequest.h"

#include <cstdint>
#include <string>

namespace Palomir
{

/// Downloads one address into a file, and checks the file's CRC-32 when asked to. That finds damage, not forgery: code
/// belongs in an asset package. Every failure ends in `error`, and leaves the file for the caller to deal with.
class EngineWebRequestFileDownloader final : public virtual Object
{
public:
    /// No file is checked while this is off.
    static inline bool supportCRC = false;

    EngineWebRequestFileDownloader(std::string input_url, std::string input_savePath);

    /// The download, which first deletes any file at `savePath`. Start or await it once; stopping it stops the
    /// transfer.
    Routine SendWebRequest();

    /// From 0 to 1 while the transfer runs, and 1 once done. It is 0 otherwise, also during the check.
    float downloadProgress() const;

    std::int64_t crc = 0; ///< The expected value, up to 4294967295; 0 is no check.
    std::string url;
    std::string savePath;
    std::string error; ///< Empty after a good download.
    bool isDone = false;
    Ref<WebRequest> currentEngineWebRequest; ///< Set only during the transfer.

private:
    bool TryDeleteOldFile();
    Routine Transfer();
    Routine CheckCrc();
};

} // namespace Palomir
