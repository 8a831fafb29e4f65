#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A regular expression over UTF-8 text, with Unicode character classes. Matching is bounded: a pattern that
/// backtracks without end raises InvalidOperationError. Copies share the compiled pattern, and any thread may match.
class Regex
{
public:
    struct Match
    {
        size_t index = 0;                ///< In bytes.
        std::vector<std::string> groups; ///< The whole match, then each group; empty for one that took no part.

        const std::string& value() const { return groups.front(); }
    };

    /// Raises ArgumentError on a bad pattern.
    explicit Regex(std::string_view pattern);

    /// The first match that begins at or after the byte offset `start`.
    std::optional<Match> Find(std::string_view text, size_t start = 0) const;
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }

private:
    std::shared_ptr<const void> m_Code;
};

} // namespace Engine
