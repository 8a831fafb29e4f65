#pragma once

#include "Base/Callbacks/Delegate.h"

#include <cstdint>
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

    /// How many times its own length a compressed file may yield; `Decompress` refuses one that yields more, so that a
    /// small hostile file cannot fill the disk. Deflate's best is 1032 to 1; gzip members one after another add
    /// nothing.
    static inline std::int64_t maxExpansion = 1032;

    /// `compressLevel` runs from 0 (none) to 9 (best); another raises `ArgumentError`, but for -1, the usual one.
    static void Compress(const std::string& sourceFile, const std::string& targetFile, int zipType, int compressLevel,
                         const Action<int>& onFinish);

    /// Raises `FormatError` for damaged or incomplete data, and for data that expands beyond `maxExpansion`.
    static void Decompress(const std::string& sourceFile, const std::string& targetFile, int zipType,
                           const Action<int>& onFinish);
};

} // namespace Palomir
