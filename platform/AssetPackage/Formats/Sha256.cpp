/*
 * Hashes bytes with OpenSSL, either at once through Of or in pieces through Append and a closing
 * Finish.
 */
#include "AssetPackage/Formats/Sha256.h"

#include "Base/Errors.h"

#include <openssl/evp.h>

#include <array>

namespace Engine
{

std::string Sha256::Of(ByteSpan bytes)
{
    Sha256 digest;
    digest.Append(bytes);
    return digest.Finish();
}

Sha256::Sha256() : m_Context(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
{
    // Initialising needs a context, so a failed allocation is caught first.
    if (!m_Context || EVP_DigestInit_ex(m_Context.get(), EVP_sha256(), nullptr) != 1)
    {
        throw InvalidOperationError("SHA-256 is not available.");
    }
}

void Sha256::Append(ByteSpan bytes)
{
    EVP_DigestUpdate(m_Context.get(), bytes.data(), bytes.size());
}

std::string Sha256::Finish()
{
    // Two digits show one byte, so 64 / 2 = 32 bytes.
    std::array<std::uint8_t, k_HexLength / 2> digest{};
    EVP_DigestFinal_ex(m_Context.get(), digest.data(), nullptr);
    return ToHex(digest);
}

} // namespace Engine
