/*
 * Compares two texts in up to three passes: base letters, then accents, then case. Each pass
 * streams one weight per decomposed character from both sides and stops at the first difference,
 * so a later level counts only when the earlier ones tie. Characters are decomposed one by one
 * into a small buffer, so neither text is copied.
 */
#include "Base/Text/Culture.h"

#include "Base/Text/Unicode.h"

#include <utf8proc.h>

#include <array>
#include <cstdint>

namespace Engine
{
namespace
{

enum class Level
{
    Letters,
    Accents,
    Case,
};

/// Gives the sort weights of a text's canonically decomposed characters at one level.
class Weights
{
public:
    // Next adds 1 to each weight, so no character yields this value, and a text that runs out
    // first sorts first.
    static constexpr std::uint32_t k_End = 0;

    Weights(std::string_view text, Level level) : m_Text(text), m_Level(level) {}

    std::uint32_t Next()
    {
        while (m_Next < m_Count || DecomposeNext())
        {
            const utf8proc_int32_t character = m_Parts[static_cast<size_t>(m_Next++)];
            // Nonspacing marks are dropped only at the Letters level, so "é" and "e" tie there. At
            // the Accents level "é" gives 1 and then its mark, while "e" gives just 1 and sorts
            // first.
            if (m_Level != Level::Letters || utf8proc_category(character) != UTF8PROC_CATEGORY_MN)
            {
                return 1 + WeightOf(static_cast<char32_t>(character));
            }
        }
        return k_End;
    }

private:
    bool DecomposeNext()
    {
        if (m_Position == m_Text.size())
        {
            return false;
        }
        const auto character = static_cast<utf8proc_int32_t>(NextCodePoint(m_Text, m_Position));
        m_Count = utf8proc_decompose_char(character, m_Parts.data(), std::ssize(m_Parts), UTF8PROC_DECOMPOSE, nullptr);
        m_Next = 0;
        return true;
    }

    std::uint32_t WeightOf(char32_t character) const
    {
        constexpr int k_CodePointBits = 21;
        const std::uint32_t caseRank = IsUpper(character) ? 1 : 0;
        const std::uint32_t kindRank = IsLetter(character) ? 2 : IsDigit(character) ? 1 : 0;
        if (m_Level == Level::Case)
        {
            // The rank sits above the 21 bits of a code point, so 'A' (0x200041) follows 'a'
            // (0x61).
            return caseRank << k_CodePointBits | character;
        }
        const bool isAccent = utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_MN;
        return m_Level == Level::Letters ? kindRank << k_CodePointBits | ToLower(character) : isAccent ? character : 0;
    }

    std::string_view m_Text;
    Level m_Level;
    size_t m_Position = 0;
    std::array<utf8proc_int32_t, 8> m_Parts{}; ///< No canonical decomposition is longer than four.
    utf8proc_ssize_t m_Count = 0;
    utf8proc_ssize_t m_Next = 0;
};

int CompareWeights(Weights a, Weights b)
{
    while (true)
    {
        const std::uint32_t left = a.Next();
        const std::uint32_t right = b.Next();
        if (left != right || left == Weights::k_End)
        {
            return (left > right) - (left < right);
        }
    }
}

} // namespace

int CompareLinguistic(std::string_view a, std::string_view b)
{
    if (a == b)
    {
        return 0;
    }
    for (const Level level : {Level::Letters, Level::Accents, Level::Case})
    {
        if (const int order = CompareWeights({a, level}, {b, level}); order != 0)
        {
            return order;
        }
    }
    // Reached by texts with different bytes but equal weights, such as a composed and a decomposed
    // "é".
    return 0;
}

} // namespace Engine
