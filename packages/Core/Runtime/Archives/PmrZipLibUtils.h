#pragma once

#include "Base/Callbacks/Delegate.h"

#include <string>

namespace Palomir
{

/// Compresses and decompresses single files. A `zipType` of 0 is the gzip format, any other raw deflate data.
///
/// `onFinish` is required, and gets the length of the target in bytes. After an error it is not called, and the target
/// stays as it was.
class PmrZipLibUtils
{
public:
    static constexpr int k_Gzip = 0;
    static constexpr int k_RawDeflate = 1;

    /// `compressLevel` runs from 0 (none) to 9 (best); another raises `ArgumentError`, but for -1, the usual one.
    static void Compress(const std::string& sourceFile, const std::string& targetFile, int zipType, int compressLevel,
                         const Action<int>& onFinish);

    /// Raises `FormatError` for damaged or incomplete data.
    static void Decompress(const std::string& sourceFile, const std::string& targetFile, int zipType,
                           const Action<int>& onFinish);
};

} // namespace Palomir
