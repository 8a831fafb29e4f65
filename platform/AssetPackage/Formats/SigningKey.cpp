/*
 * Makes, reads, writes and uses Ed25519 keys through OpenSSL. ReadPem and WritePem hold the steps
 * common to both key classes and take the OpenSSL call that differs as an argument. Making,
 * writing or signing raises an error on failure, whereas Verify answers false.
 */
#include "AssetPackage/Formats/SigningKey.h"

#include "Base/Callbacks/FunctionRef.h"
#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace Engine
{
namespace
{

using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using PemReader = EVP_PKEY* (*)(BIO*, EVP_PKEY**, pem_password_cb*, void*);

std::shared_ptr<EVP_PKEY> ReadPem(std::string_view pem, PemReader read, std::string_view kind)
{
    const Buffer buffer(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    // Without a callback OpenSSL would ask for a password on the terminal. Returning -1 makes the
    // reading of an encrypted key fail, which ends in the FormatError below.
    const auto refusePassword = [](char*, int, int, void*) { return -1; };
    std::shared_ptr<EVP_PKEY> key(buffer ? read(buffer.get(), nullptr, refusePassword, nullptr) : nullptr,
                                  &EVP_PKEY_free);
    // The PEM readers accept other kinds of key as well, such as RSA, so the type needs its own
    // check.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
    {
        throw FormatError(Format("Not an Ed25519 {0} key in PEM form.", kind));
    }
    return key;
}

std::string WritePem(FunctionRef<int(BIO*)> write)
{
    const Buffer buffer(BIO_new(BIO_s_mem()), &BIO_free);
    if (!buffer || write(buffer.get()) != 1)
    {
        throw InvalidOperationError("The key could not be written.");
    }
    char* text = nullptr;
    const long length = BIO_get_mem_data(buffer.get(), &text);
    // The text belongs to the buffer, so it is copied into the result before the buffer is freed.
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

PublicKey PublicKey::FromPem(std::string_view pem)
{
    return PublicKey(ReadPem(pem, &PEM_read_bio_PUBKEY, "public"));
}

std::string PublicKey::ToPem() const
{
    // A key that came from SigningKey::publicKey shares an object that holds the private half too;
    // this call writes only the public half.
    return WritePem([&](BIO* buffer) { return PEM_write_bio_PUBKEY(buffer, m_Key.get()); });
}

bool PublicKey::Verify(ByteSpan message, ByteSpan signature) const
{
    const DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing. Only a result of 1 means a match;
    // OpenSSL's error codes count as a mismatch.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, m_Key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

SigningKey SigningKey::Generate()
{
    std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
    if (!key)
    {
        throw InvalidOperationError("A key pair could not be made.");
    }
    return SigningKey(std::move(key));
}

SigningKey SigningKey::FromPem(std::string_view pem)
{
    return SigningKey(ReadPem(pem, &PEM_read_bio_PrivateKey, "private"));
}

std::string SigningKey::ToPem() const
{
    return WritePem([&](BIO* buffer) {
        // A null cipher writes the key unencrypted, the only form that FromPem can read back.
        return PEM_write_bio_PrivateKey(buffer, m_Key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

Bytes SigningKey::Sign(ByteSpan message) const
{
    Bytes signature(k_SignatureSize);
    // Goes in as the room in the buffer and comes out as the length written, which is 64 for
    // Ed25519.
    std::size_t size = signature.size();
    const DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_Key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) != 1)
    {
        throw InvalidOperationError("The message could not be signed.");
    }
    return signature;
}

} // namespace Engine
