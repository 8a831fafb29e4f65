#pragma once

#include "Base/Objects/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// The numeric ids of texts and types. Stored files hold them, so they never change. Main thread only.
class PmrUtils
{
public:
    /// The largest short id.
    static constexpr int kCrc24MaxValue = 0xFFFFFF;

    /// The CRC-32 of the text, which may be negative. It is remembered for the rest of the run.
    static int StringToID(std::string_view text);
    /// The id of the type's full name.
    static int TypeToID(const Type& type);
    /// The CRC-24 of the text.
    static int StringToShortID(std::string_view text);

    static const std::vector<std::string>& emptyStringArray();
    static const std::vector<int>& emptyIntArray();
    static const std::vector<float>& emptyFloatArray();
};

} // namespace Palomir
