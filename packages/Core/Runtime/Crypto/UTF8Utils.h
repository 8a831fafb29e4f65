#pragma once

#include "Base/IO/Bytes.h"
#include "Base/Objects/Object.h"

namespace Palomir
{

/// The conversions of packed text.
class UTF8Utils
{
public:
    /// Writes no byte-order mark.
    static Bytes StringToUTF8Bytes(std::string_view content) { return ToBytes(content); }

    /// A leading byte-order mark stays in the text; what is not UTF-8 becomes U+FFFD.
    static std::string BytesToUTF8(ByteSpan input) { return DecodeUtf8(input); }
};

} // namespace Palomir
