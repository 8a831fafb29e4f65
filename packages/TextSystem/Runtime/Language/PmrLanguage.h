#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Base/IO/Bytes.h"
#include "Base/Objects/Object.h"

#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

/// Reads a text line by line, as a text reader does: a line ends at "\n", "\r\n" or "\r", and a break at the very end
/// starts no further line. The lines are views into the text, which must outlive the reader.
class LineReader
{
public:
    explicit LineReader(std::string_view text) : m_Text(text) {}

    /// None at the end.
    std::optional<std::string_view> ReadLine();

private:
    std::string_view m_Text;
    std::size_t m_Position = 0;
};

/// The process-wide table of language texts by id, read from a comma-separated file of 'id,text' lines: the id is the
/// text before the first comma, and the text all after it (commas included). There is no header, no quoting and no
/// escaping, so a text cannot hold a line break. Ids are looked up by hash, texts by a walk in the order read, so that
/// of two ids with the same text the first one read answers. Main thread only.
class PmrLanguage
{
public:
    static constexpr std::string_view c_LangFilePath =
        "Assets/GameAssets/Prefabs/Preloads/Config/Language/PmrLanguage.csv";
    static constexpr std::string_view c_NoneLangID = "<NONE>";

    /// Replaces the table with the file's. A missing file leaves an empty table. An id that occurs twice stops the
    /// read with `DuplicateKeyError`, keeping the entries before it; so does a file that cannot be read, with IOError.
    static void ReadCSV(std::string_view filePath);
    /// The same for the bytes of such a file, read as a file is: UTF-8 with U+FFFD in place of what is not valid,
    /// without a leading byte order mark.
    static void ReadCSV(ByteSpan dataBytes);
    /// The line loop that both share. A line without a comma, the empty one included, has no id and is skipped.
    static void ReadCSV(LineReader& sr);

    /// Writes the entries sorted by id as a dictionary orders them, one 'id,text' line each, ended by "\n", in UTF-8.
    /// The file is replaced whole. Without a table the file is empty. Raises FormatError, and leaves the file as it
    /// was, when an id holds a comma or a line break or a text holds a line break, as the file could not give them
    /// back.
    static void WriteCSV(std::string_view filePath);

    /// Adds or replaces the id's text. Raises `InvalidOperationError` before any read, since there is no table.
    static void SetLanguage(const std::string& stringID, std::string stringValue);
    /// False before any read.
    static bool HasLanguage(std::string_view stringID);
    /// The id's text; the id itself before any read or for an id not in the table; empty for an empty id.
    static std::string GetLanguage(std::string_view stringID);
    /// The first id, in the order read, whose text is exactly `stringValue`. When there is none, or no table, or the
    /// text is empty, `langID` becomes `c_NoneLangID` and the answer is false.
    static bool GetLanguageID(std::string_view stringValue, std::string& langID);

    /// Forgets the table, as before the first read.
    static void ResetStaticVariables();

private:
    using Table = OrderedMap<std::string, std::string>;

    static std::optional<Table>& s_Content();
};

} // namespace Palomir
