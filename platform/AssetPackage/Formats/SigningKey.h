#pragma once

#include "Base/IO/Bytes.h"

#include <memory>

struct evp_pkey_st;

namespace Engine
{

/// The public half of an Ed25519 key pair, which is packed with the application. Copies share the key.
class PublicKey
{
public:
    /// Raises `FormatError` unless the text is an Ed25519 public key in PEM form.
    static PublicKey FromPem(std::string_view pem);
    std::string ToPem() const;

    [[nodiscard]] bool Verify(ByteSpan message, ByteSpan signature) const;

private:
    friend class SigningKey;

    explicit PublicKey(std::shared_ptr<evp_pkey_st> key) : m_Key(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> m_Key;
};

/// An Ed25519 key pair. Only the machine that publishes content has one. The same message gets the same signature.
class SigningKey
{
public:
    static constexpr std::size_t k_SignatureSize = 64;

    static SigningKey Generate();
    /// Raises `FormatError` unless the text is an unencrypted Ed25519 private key in PEM form.
    static SigningKey FromPem(std::string_view pem);
    std::string ToPem() const;

    PublicKey publicKey() const { return PublicKey(m_Key); }

    Bytes Sign(ByteSpan message) const;

private:
    explicit SigningKey(std::shared_ptr<evp_pkey_st> key) : m_Key(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> m_Key;
};

} // namespace Engine
