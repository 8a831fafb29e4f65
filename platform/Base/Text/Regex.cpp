/*
 * Compiles a pattern once with PCRE2 and searches texts with it for the first match at or after a
 * start offset. The compiled code stays unchanged in m_Code, while each Find creates and frees its
 * own match data and limits. Library errors become exceptions; finding nothing is an ordinary
 * empty result.
 */
#include "Base/Text/Regex.h"

#include "Base/Errors.h"
#include "Base/IO/Bytes.h"
#include "Base/Text/Format.h"

// Must come before the include, since the header uses it to choose the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

namespace Engine
{
namespace
{

// Caps the backtracking of one search, so a costly pattern ends in an error instead of running on.
constexpr std::uint32_t k_MatchLimit = 1'000'000;
// Texts with broken UTF-8 can still be searched; the broken parts just never match.
constexpr std::uint32_t k_Options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;

std::string ErrorText(int code)
{
    std::array<PCRE2_UCHAR, 256> buffer{};
    pcre2_get_error_message(code, buffer.data(), buffer.size());
    return reinterpret_cast<const char*>(buffer.data());
}

/// The library takes no null pointer, even for an empty text.
PCRE2_SPTR DataOf(std::string_view text)
{
    return AsBytes(text.empty() ? "" : text).data();
}

// Offsets come in start and end pairs, the whole match first. A group that took no part still adds
// an empty entry, so group numbers stay aligned.
Regex::Match ReadMatch(std::string_view text, pcre2_match_data* data)
{
    const std::span<const size_t> offsets(pcre2_get_ovector_pointer(data), size_t{2} * pcre2_get_ovector_count(data));
    Regex::Match match{.index = offsets[0]};
    for (size_t at = 0; at < offsets.size(); at += 2)
    {
        match.groups.emplace_back(offsets[at] != PCRE2_UNSET ? text.substr(offsets[at], offsets[at + 1] - offsets[at])
                                                             : "");
    }
    return match;
}

} // namespace

Regex::Regex(std::string_view pattern)
{
    int error = 0;
    size_t offset = 0;
    pcre2_code* code = pcre2_compile(DataOf(pattern), pattern.size(), k_Options, &error, &offset, nullptr);
    if (code == nullptr)
    {
        throw ArgumentError(Format("Invalid pattern '{0}' at offset {1}: {2}", pattern, offset, ErrorText(error)));
    }
    // The code was allocated by the library, so its own free function must release it.
    m_Code.reset(code, pcre2_code_free);
}

std::optional<Regex::Match> Regex::Find(std::string_view text, size_t start) const
{
    const auto* code = static_cast<const pcre2_code*>(m_Code.get());
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)> limits(
        pcre2_match_context_create(nullptr), pcre2_match_context_free);
    pcre2_set_match_limit(limits.get(), k_MatchLimit);

    // The whole text is passed with an offset rather than cut, so look-behind can see what
    // precedes the start and indexes count from the text's beginning.
    const int result = pcre2_match(code, DataOf(text), text.size(), start, 0, data.get(), limits.get());
    if (result == PCRE2_ERROR_NOMATCH)
    {
        return std::nullopt;
    }
    if (result < 0)
    {
        throw InvalidOperationError("The pattern could not be matched: " + ErrorText(result));
    }
    return ReadMatch(text, data.get());
}

} // namespace Engine
