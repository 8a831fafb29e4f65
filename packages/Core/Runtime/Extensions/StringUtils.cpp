#include "Core/Runtime/Extensions/StringUtils.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Regex.h"
#include "Base/Text/Unicode.h"

#include <array>
#include <queue>
#include <unordered_map>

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
        if (text.empty())
        {
            text = ToText(number);
        }
        return text;
    }

private:
    std::string& SlotOf(Number number)
    {
        const auto [entry, isNew] = m_Keyed.try_emplace(number);
        if (isNew)
        {
            m_OldestFirst.push(number);
        }
        if (m_Keyed.size() > k_MaxDictCount)
        {
            m_Keyed.erase(m_OldestFirst.front());
            m_OldestFirst.pop();
        }
        return entry->second;
    }

    std::array<std::string, k_MaxArrayCount> m_Small;
    std::unordered_map<Number, std::string> m_Keyed; ///< A node map, since the texts must not move.
    std::queue<Number> m_OldestFirst;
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
