/*
 * Tests text for ideographs, capitalises it and turns numbers into cached texts. One shared state
 * holds the regex and a separate cache for each integer width. A number from 0 to 999 has a fixed
 * slot, while any other goes through a list kept in order of use, with a map from number to list
 * entry.
 */
#include "Core/Runtime/Extensions/StringUtils.h"

#include "Base/Collections/HashMap.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Regex.h"
#include "Base/Text/Unicode.h"

#include <array>
#include <list>

namespace Palomir
{

namespace
{

constexpr std::string_view k_Patten = "[\u4e00-\u9fbb]";
constexpr int k_MaxArrayCount = 1000;
constexpr size_t k_MaxDictCount = 1000;

/// The texts of the small numbers, and of the latest others.
template <class Number>
class NumberTextCache
{
public:
    const std::string& Get(Number number)
    {
        std::string& text = number >= 0 && number < k_MaxArrayCount ? m_Small[number] : SlotOf(number);
        // A decimal text is never empty, so an empty slot is one that has not been filled yet.
        if (text.empty())
        {
            text = ToText(number);
        }
        return text;
    }

private:
    struct Entry
    {
        Number number;
        std::string text;
    };

    using Entries = std::list<Entry>;

    /// Makes the number the latest, so that the next calls cannot take away a text that was just handed out.
    std::string& SlotOf(Number number)
    {
        const auto* known = m_Keyed.Find(number);
        const auto entry = known != nullptr ? *known : AddEntry(number);
        // Splicing relinks the entry without moving it, so the iterators in the map and the texts
        // handed out stay valid. After 1000 to 1999 fill the cache, asking for 1000 again makes
        // 1001 the oldest, and 2000 then takes its place.
        m_OldestFirst.splice(m_OldestFirst.end(), m_OldestFirst, entry);
        return entry->text;
    }

    /// A full cache gives the number its oldest entry.
    typename Entries::iterator AddEntry(Number number)
    {
        if (m_OldestFirst.size() < k_MaxDictCount)
        {
            // The blank entry goes to the front, so that both branches leave the entry to fill
            // there.
            m_OldestFirst.emplace_front();
        }
        else
        {
            // The old key must go before the entry is overwritten, as only the entry still knows
            // it.
            m_Keyed.Remove(m_OldestFirst.front().number);
        }
        // Clearing the text makes the caller write the new number's text instead of returning the
        // old one.
        m_OldestFirst.front() = {number, {}};
        m_Keyed.Add(number, m_OldestFirst.begin());
        return m_OldestFirst.begin();
    }

    std::array<std::string, k_MaxArrayCount> m_Small;
    Entries m_OldestFirst;
    HashMap<Number, typename Entries::iterator> m_Keyed;
};

struct State
{
    Regex s_ChineseRegex{k_Patten};
    NumberTextCache<int> s_CacheIntString;
    NumberTextCache<std::int64_t> s_CacheLongString;
};

} // namespace

bool StringUtils::ContainsChinese(std::string_view cnString)
{
    return Immortal<State>().s_ChineseRegex.IsMatch(cnString);
}

std::string StringUtils::ToCapital(std::string_view typeName)
{
    if (typeName.empty())
    {
        throw ArgumentError("An empty text has no first character.");
    }
    size_t restStart = 0;
    // Moves the rest's start past the whole first character, which is two bytes for "é".
    const char32_t first = NextCodePoint(typeName, restStart);
    return ToUtf8(ToUpper(first)).append(typeName.substr(restStart));
}

const std::string& StringUtils::ToNumberString(int intInput)
{
    return Immortal<State>().s_CacheIntString.Get(intInput);
}

const std::string& StringUtils::ToNumberString(std::int64_t longInput)
{
    return Immortal<State>().s_CacheLongString.Get(longInput);
}

} // namespace Palomir
