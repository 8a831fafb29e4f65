#pragma once

#include "Base/IO/Bytes.h"
#include "Base/Objects/Ref.h"
#include "Base/Reflection/Described.h"

#include <string>

namespace Palomir
{

/// A named block of bytes, which a settings asset owns and stores with itself.
class PmrBinaryDataAsset : public virtual Object
{
    PMR_DESCRIBED;

public:
    const Bytes& bytes() const { return m_Bytes; }
    void setBytes(Bytes bytes) { m_Bytes = std::move(bytes); }

    std::string name;

private:
    Bytes m_Bytes;
};

} // namespace Palomir
