/*
 * Computes MD5 digests as hexadecimal text, and scrambles bytes by XOR with a repeated key. Files,
 * streams, strings and buffers are all hashed through one small wrapper over an OpenSSL digest
 * context. The seeded XORDecode hashes the shared key prefix and the seed into a 32-byte key and
 * hands it to the overload that takes raw key bytes. Unscrambling therefore needs the same prefix
 * and seed as scrambling did.
 */
#include "Core/Runtime/Crypto/CryptoUtils.h"

#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"
#include "Base/Objects/Lifetime.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Palomir
{

namespace
{

// The prefix is shared by the whole process, so it is read and replaced only while the mutex is
// held.
struct KeyPrefix
{
    std::mutex mutex;
    std::string text{CryptoUtils::k_DefaultKeyPrefix};
};

/// A running digest of `Size` bytes.
template <size_t Size>
class Digest
{
public:
    explicit Digest(const EVP_MD* algorithm)
    {
        // The context is tested first, so a failed allocation raises an error before OpenSSL is
        // given a null pointer.
        Check(m_Context && EVP_DigestInit_ex(m_Context.get(), algorithm, nullptr) == 1);
    }

    Digest& Add(ByteSpan bytes)
    {
        Check(EVP_DigestUpdate(m_Context.get(), bytes.data(), bytes.size()) == 1);
        return *this;
    }

    std::array<std::uint8_t, Size> Finish()
    {
        std::array<std::uint8_t, Size> digest{};
        // OpenSSL writes as many bytes as the algorithm yields, so Size must match it: 16 for MD5,
        // 32 for SHA-256.
        Check(EVP_DigestFinal_ex(m_Context.get(), digest.data(), nullptr) == 1);
        return digest;
    }

private:
    static void Check(bool succeeded)
    {
        if (!succeeded)
        {
            throw InvalidOperationError("The digest could not be computed.");
        }
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_Context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Digest<16> StartMD5()
{
    return Digest<16>(EVP_md5());
}

using KeyBlock = std::array<std::uint8_t, 1024>;

/// Repeats a short key to fill the block, so that the loop over it is long enough for vector instructions.
ByteSpan Lengthen(ByteSpan key, KeyBlock& block)
{
    // Only whole copies are written, so the block can itself be repeated without breaking the
    // key's rhythm: a 10-byte key fills 1020 of the 1024 bytes. The key must not be empty, or the
    // loop would not end.
    size_t length = 0;
    for (; length + key.size() <= block.size(); length += key.size())
    {
        std::ranges::copy(key, block.begin() + length);
    }
    // The result may point into the block, which must outlive it. A key longer than the block is
    // returned as it is.
    return length > 0 ? ByteSpan(block).first(length) : key;
}

} // namespace

std::string CryptoUtils::StreamMD5(Stream& stream)
{
    auto digest = StartMD5();
    std::array<std::uint8_t, 16 * 1024> block;
    // A read of zero bytes marks the end of the stream.
    while (const size_t count = stream.Read(block))
    {
        digest.Add(ByteSpan(block).first(count));
    }
    return ToHex(digest.Finish());
}

std::string CryptoUtils::BytesMD5(ByteSpan buffer)
{
    return ToHex(StartMD5().Add(buffer).Finish());
}

std::string CryptoUtils::StringMD5(std::string_view str)
{
    return BytesMD5(AsBytes(str));
}

std::string CryptoUtils::FileMD5(std::string_view filePath)
{
    FileStream file{std::string(filePath)};
    return StreamMD5(file);
}

bool CryptoUtils::IsFileContentMatched(std::string_view filePath, std::string_view fileContent)
{
    // Existence is tested first because FileMD5 raises an error for a missing file.
    return File::Exists(filePath) && FileMD5(filePath) == StringMD5(fileContent);
}

void CryptoUtils::XORDecode(MutableByteSpan input, std::string_view key)
{
    // An empty seed must stop here, since the hash of the prefix alone would still give a usable
    // key.
    if (!input.empty() && !key.empty())
    {
        XORDecode(input, GenerateDynamicKey(key));
    }
}

void CryptoUtils::XORDecode(MutableByteSpan input, ByteSpan keyByte)
{
    // Tested before the key, so that empty input is accepted even with an empty key.
    if (input.empty())
    {
        return;
    }
    if (keyByte.empty())
    {
        throw ArgumentError("The scrambling key is empty.");
    }
    KeyBlock block;
    const ByteSpan key = Lengthen(keyByte, block);
    while (!input.empty())
    {
        // Each piece starts again at the key's first byte. With a 32-byte key, 2500 bytes are
        // handled as 1024, 1024 and 452. Running the same key over the result restores the input.
        const MutableByteSpan piece = input.first(std::min(input.size(), key.size()));
        std::transform(piece.begin(), piece.end(), key.begin(), piece.begin(), std::bit_xor<std::uint8_t>());
        input = input.subspan(piece.size());
    }
}

std::string CryptoUtils::keyPrefix()
{
    auto& prefix = Immortal<KeyPrefix>();
    const std::scoped_lock lock(prefix.mutex);
    // The copy is made while the lock is held, so a concurrent setKeyPrefix cannot disturb it.
    return prefix.text;
}

void CryptoUtils::setKeyPrefix(std::string prefix)
{
    auto& stored = Immortal<KeyPrefix>();
    const std::scoped_lock lock(stored.mutex);
    stored.text = std::move(prefix);
}

CryptoUtils::DynamicKey CryptoUtils::GenerateDynamicKey(std::string_view seed)
{
    return Digest<sizeof(DynamicKey)>(EVP_sha256()).Add(AsBytes(keyPrefix())).Add(AsBytes(seed)).Finish();
}

} // namespace Palomir
