#pragma once

#include "Base/IO/Bytes.h"

#include <memory>

struct evp_md_ctx_st;

namespace Engine
{

/// A SHA-256 digest over bytes that come in pieces. Usable on any thread.
class Sha256
{
public:
    static constexpr std::size_t k_HexLength = 64;

    static std::string Of(ByteSpan bytes);

    Sha256();

    void Append(ByteSpan bytes);
    /// The digest in lower-case hexadecimal. Nothing may be appended afterwards.
    std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_Context;
};

} // namespace Engine
