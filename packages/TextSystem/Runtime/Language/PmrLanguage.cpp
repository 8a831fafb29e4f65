/*
 * Holds one process-wide table of texts by id, stored in a file as lines of the form "id,text".
 * The table is optional: reading creates it and ResetStaticVariables removes it. Without it
 * lookups give back the id or report a miss, while SetLanguage throws. Changes stay in memory
 * until WriteCSV writes the whole table.
 */
#include "TextSystem/Runtime/Language/PmrLanguage.h"

#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Culture.h"
#include "Base/Text/Format.h"
#include "Base/Text/TextBuilder.h"

#include <algorithm>
#include <vector>

namespace Palomir
{
// The lines are views into the text, which must outlive them. A break at the very end adds no
// empty line: "a\n" yields "a" and then nothing.
std::optional<std::string_view> LineReader::ReadLine()
{
    if (m_Position >= m_Text.size())
    {
        return std::nullopt;
    }
    const std::size_t start = m_Position;
    const std::size_t end = m_Text.find_first_of("\r\n", start);
    if (end == std::string_view::npos)
    {
        m_Position = m_Text.size();
        return m_Text.substr(start);
    }
    m_Position = end + 1;
    // Takes "\r\n" as one break; otherwise each such pair would yield an extra empty line.
    if (m_Text[end] == '\r' && m_Position < m_Text.size() && m_Text[m_Position] == '\n')
    {
        ++m_Position;
    }
    return m_Text.substr(start, end - start);
}

std::optional<PmrLanguage::Table>& PmrLanguage::s_Content()
{
    return Immortal<std::optional<Table>, PmrLanguage>();
}

void PmrLanguage::ReadCSV(std::string_view filePath)
{
    // Comes before the file check, so a missing file drops the old entries and leaves an empty
    // table that SetLanguage can fill.
    s_Content().emplace();
    if (!File::Exists(filePath))
    {
        return;
    }
    const std::string text = File::ReadAllText(filePath);
    LineReader reader(text);
    ReadCSV(reader);
}

void PmrLanguage::ReadCSV(ByteSpan dataBytes)
{
    const std::string text = DecodeTextFile(dataBytes);
    LineReader reader(text);
    ReadCSV(reader);
}

void PmrLanguage::ReadCSV(LineReader& sr)
{
    Table& table = s_Content().emplace();
    while (const std::optional<std::string_view> line = sr.ReadLine())
    {
        // Only the first comma separates, so a text may hold commas: "greet,Hello, you" gives the
        // id "greet" and the text "Hello, you". A line without a comma is skipped.
        const std::size_t comma = line->find(',');
        if (comma == std::string_view::npos)
        {
            continue;
        }
        table.Add(std::string(line->substr(0, comma)), std::string(line->substr(comma + 1)));
    }
}

void PmrLanguage::WriteCSV(std::string_view filePath)
{
    // Pointers spare copying the texts; they stay valid because the table does not change before
    // the end of the method.
    std::vector<const std::pair<std::string, std::string>*> entries;
    if (s_Content())
    {
        for (const auto& entry : *s_Content())
        {
            entries.push_back(&entry);
        }
    }
    // Stable, so ids that compare as equal keep the table's order.
    std::ranges::stable_sort(entries,
                             [](const auto* a, const auto* b) { return CompareLinguistic(a->first, b->first) < 0; });
    TextBuilder text;
    // A reader takes one byte order mark off the front of a file, so a first id that begins with one gets another.
    constexpr std::string_view k_ByteOrderMark = "\xEF\xBB\xBF";
    if (!entries.empty() && entries.front()->first.starts_with(k_ByteOrderMark))
    {
        text.Append(k_ByteOrderMark);
    }
    for (const auto* entry : entries)
    {
        // The file has no quoting: an id with a comma or a line break, or a text with a line break, would read back
        // as other entries, so the table is not written at all.
        if (entry->first.find_first_of(",\r\n") != std::string::npos ||
            entry->second.find_first_of("\r\n") != std::string::npos)
        {
            throw FormatError(Format(
                "The language entry \"{0}\" holds a comma or a line break that the file cannot hold", entry->first));
        }
        text.Append(entry->first);
        text.Append(',');
        text.AppendLine(entry->second);
    }
    // The file is touched only after every entry has passed the check, so a rejected entry leaves
    // the previous file as it was.
    File::WriteAllText(filePath, text.view());
}

void PmrLanguage::SetLanguage(const std::string& stringID, std::string stringValue)
{
    if (!s_Content())
    {
        throw InvalidOperationError("The language table has not been read");
    }
    s_Content()->Set(stringID, std::move(stringValue));
}

bool PmrLanguage::HasLanguage(std::string_view stringID)
{
    return s_Content() && s_Content()->Contains(stringID);
}

// An unknown id comes back as itself, so a missing text shows up as its id. Callers that must tell
// the two apart ask HasLanguage first.
std::string PmrLanguage::GetLanguage(std::string_view stringID)
{
    if (!s_Content())
    {
        return std::string(stringID);
    }
    if (stringID.empty())
    {
        return {};
    }
    const std::string* text = s_Content()->Find(stringID);
    return std::string(text != nullptr ? std::string_view(*text) : stringID);
}

bool PmrLanguage::GetLanguageID(std::string_view stringValue, std::string& langID)
{
    // Set before the checks, so a failed search leaves this id in the result and not the caller's
    // old one.
    langID = c_NoneLangID;
    if (!s_Content() || stringValue.empty())
    {
        return false;
    }
    // Searches entry by entry, as the table is keyed by id only; when two ids share a text, the
    // first in table order wins.
    for (const auto& [id, text] : *s_Content())
    {
        if (text == stringValue)
        {
            langID = id;
            return true;
        }
    }
    return false;
}

// Removes the table instead of emptying it: SetLanguage throws again until the next read.
void PmrLanguage::ResetStaticVariables()
{
    s_Content().reset();
}

} // namespace Palomir
