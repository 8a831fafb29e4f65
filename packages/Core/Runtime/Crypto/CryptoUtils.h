#pragma once

#include "Base/IO/Stream.h"
#include "Base/Objects/Object.h"

#include <array>
#include <string>
#include <string_view>

namespace Palomir
{

/// Digests, and the scrambling of packed files. Any thread may call it.
///
/// MD5 digests are 32 lower-case hexadecimal digits. They name files and find damage; neither they nor the scrambling
/// keep out an attacker.
class CryptoUtils
{
public:
    static constexpr std::string_view k_DefaultKeyPrefix = "Pmr#";
    /// What the packer scrambles code packages with, and the launcher unscrambles them with, unless told otherwise.
    static constexpr std::string_view k_DefaultCodeSeed = "Palomir#1";

    /// Of the stream's remaining bytes.
    static std::string StreamMD5(Stream& stream);
    static std::string BytesMD5(ByteSpan buffer);
    static std::string StringMD5(std::string_view str);
    /// Raises `FileNotFoundError`.
    static std::string FileMD5(std::string_view filePath);

    /// Whether the file exists and holds exactly the bytes of the text.
    static bool IsFileContentMatched(std::string_view filePath, std::string_view fileContent);

    /// Scrambles or unscrambles in place, with the SHA-256 of the key prefix followed by the seed `key`. An empty seed
    /// changes nothing.
    static void XORDecode(MutableByteSpan input, std::string_view key);

    /// The same with the key's own bytes, repeated. An empty key raises `ArgumentError`, unless the input is empty too.
    static void XORDecode(MutableByteSpan input, ByteSpan keyByte);

    /// A game sets its own prefix at start-up, and gives the packer the same.
    static std::string keyPrefix();
    static void setKeyPrefix(std::string prefix);

private:
    using DynamicKey = std::array<std::uint8_t, 32>;

    static DynamicKey GenerateDynamicKey(std::string_view seed);
};

} // namespace Palomir
