/*
 * Checks the language table against a simple model built from the same bytes. The input is read,
 * compared entry by entry, written to a temporary file, read back and compared again, with an
 * abort on any difference.
 */
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "TextSystem/Runtime/Language/PmrLanguage.h"

#include <cstdlib>
#include <unistd.h>

using namespace Palomir;

namespace
{

const std::string& TablePath()
{
    // The process id keeps fuzzers that run side by side from overwriting each other's file.
    static const std::string path = "/tmp/TextSystem.Fuzz.Language." + std::to_string(getpid()) + ".csv";
    return path;
}

std::vector<std::pair<std::string, std::string>> Entries(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> entries;
    LineReader reader(text);
    while (const auto line = reader.ReadLine())
    {
        const std::size_t comma = line->find(',');
        if (comma != std::string_view::npos)
        {
            // Splits at the first comma, so "a,b,c" gives "a" and "b,c"; a line without a comma
            // makes no entry.
            entries.emplace_back(line->substr(0, comma), line->substr(comma + 1));
        }
    }
    return entries;
}

} // namespace

/// Reads the bytes as a table, asks for every id and text it holds, and writes it out and reads it back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try
    {
        PmrLanguage::ReadCSV(ByteSpan(data, size));
    }
    catch (const DuplicateKeyError&)
    {
        // A table with a repeated id is refused, which is a valid outcome with nothing left to
        // compare.
        return 0;
    }
    const auto entries = Entries(DecodeTextFile(ByteSpan(data, size)));
    for (const auto& [id, text] : entries)
    {
        std::string foundId;
        const bool isFound = PmrLanguage::GetLanguageID(text, foundId);
        // A text must be found exactly when it is not empty. Several ids may share one text, so
        // the id found need not be this one, but it must lead back to the same text. An empty id
        // must give an empty text.
        if (!PmrLanguage::HasLanguage(id) || PmrLanguage::GetLanguage(id) != (id.empty() ? "" : text) ||
            isFound == text.empty() || (isFound && !foundId.empty() && PmrLanguage::GetLanguage(foundId) != text))
        {
            std::abort();
        }
    }
    PmrLanguage::WriteCSV(TablePath());
    PmrLanguage::ReadCSV(TablePath());
    const auto written = Entries(File::ReadAllText(TablePath()));
    if (written.size() != entries.size())
    {
        std::abort();
    }
    // Compares with the entries of the input, not those of the file, so a change made while
    // writing shows up.
    for (const auto& [id, text] : entries)
    {
        if (!PmrLanguage::HasLanguage(id) || PmrLanguage::GetLanguage(id) != (id.empty() ? "" : text))
        {
            std::abort();
        }
    }
    return 0;
}
