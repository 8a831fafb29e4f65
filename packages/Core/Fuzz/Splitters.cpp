/*
 * Feeds arbitrary bytes to the two comma splitters and aborts when a result breaks a property that
 * has to hold for any input.
 */
#include "Base/IO/Bytes.h"
#include "Base/Text/Unicode.h"
#include "Core/Runtime/Extensions/StringExtends.h"

#include <cstdlib>

using namespace Palomir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = AsText({data, size});
    std::vector<std::string> plain;
    std::vector<std::string> quoted;
    StringExtends::QSplit(text, ',', plain);
    StringExtends::QSplitExcludeQuotation(text, ',', quoted);

    // Joining gives the text back only if empty pieces are kept: "a,,b" has to split into three.
    const bool losesText = Join(",", plain) != text;
    const bool differsWithoutQuotes = !Contains(text, "\"") && quoted != plain;
    const bool cutsACharacter = IsValidUtf8(text) && !std::ranges::all_of(quoted, IsValidUtf8);
    if (losesText || differsWithoutQuotes || cutsACharacter)
    {
        std::abort();
    }
    return 0;
}
