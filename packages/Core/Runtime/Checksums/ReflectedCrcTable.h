#pragma once

#include <array>
#include <cstddef>

namespace Palomir
{

/// The byte table of a check that shifts to the right, for its reflected polynomial.
template <class Word>
constexpr std::array<Word, 256> MakeReflectedCrcTable(Word polynomial)
{
    std::array<Word, 256> table{};
    for (std::size_t index = 0; index < table.size(); ++index)
    {
        auto entry = static_cast<Word>(index);
        for (int bit = 0; bit < 8; ++bit)
        {
            entry = static_cast<Word>((entry >> 1) ^ ((entry & 1) != 0 ? polynomial : 0));
        }
        table[index] = entry;
    }
    return table;
}

} // namespace Palomir
