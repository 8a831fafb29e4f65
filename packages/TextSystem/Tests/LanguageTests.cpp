/*
 * Feeds small tables to the language store and checks lookups both ways, duplicate ids and the
 * round trip through a file. The store is one static table, so a test begins by reading its own
 * text, which replaces whatever was there. Tests that write use a temporary folder and compare the
 * file's exact bytes or read it back.
 */
#include "Base/Errors.h"
#include "TestSupport/TemporaryFolder.h"
#include "TextSystem/Runtime/Language/PmrLanguage.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

// Takes the path for a file's bytes, so the byte order mark and line ends are handled as for a
// real file.
void ReadText(std::string_view text)
{
    PmrLanguage::ReadCSV(AsBytes(text));
}

TEST(Language, SplitsEachLineAtItsFirstComma)
{
    // The literal is split after the mark because "a" is a hexadecimal digit and would be taken
    // into the \xBF escape. The text mixes both line ends, and its last line has none.
    ReadText("\xEF\xBB\xBF"
             "a,1\r\nb,x,y\nc,\r\nno comma\n\nd,last");
    EXPECT_EQ(PmrLanguage::GetLanguage("a"), "1");
    EXPECT_EQ(PmrLanguage::GetLanguage("b"), "x,y");
    EXPECT_TRUE(PmrLanguage::HasLanguage("c"));
    EXPECT_EQ(PmrLanguage::GetLanguage("c"), "");
    EXPECT_EQ(PmrLanguage::GetLanguage("d"), "last");
    EXPECT_FALSE(PmrLanguage::HasLanguage("no comma"));
}

TEST(Language, AnswersTheIdItselfWithoutATextForIt)
{
    // This half needs a store that has not been read, the state `ResetStaticVariables` gives.
    // Lookups then answer mildly, while setting a text raises.
    EXPECT_FALSE(PmrLanguage::HasLanguage("a"));
    EXPECT_EQ(PmrLanguage::GetLanguage("a"), "a");
    EXPECT_EQ(PmrLanguage::GetLanguage(""), "");
    std::string id = "old";
    EXPECT_FALSE(PmrLanguage::GetLanguageID("1", id));
    EXPECT_EQ(id, "<NONE>");
    EXPECT_THROW(PmrLanguage::SetLanguage("a", "1"), InvalidOperationError);

    ReadText("a,1");
    EXPECT_EQ(PmrLanguage::GetLanguage("zz"), "zz");
    EXPECT_EQ(PmrLanguage::GetLanguage(""), "");
}

TEST(Language, FindsTheFirstIdReadOfAText)
{
    ReadText("z,same\na,same\nb,other");
    std::string id;
    EXPECT_TRUE(PmrLanguage::GetLanguageID("same", id));
    // "z" was read before "a", so reading order decides and not the order of the ids.
    EXPECT_EQ(id, "z");
    EXPECT_FALSE(PmrLanguage::GetLanguageID("Same", id));
    EXPECT_EQ(id, "<NONE>");
    EXPECT_FALSE(PmrLanguage::GetLanguageID("", id));
}

TEST(Language, StopsAtADuplicateIdKeepingWhatCameBefore)
{
    EXPECT_THROW(ReadText("a,1\nb,2\na,3\nc,4"), DuplicateKeyError);
    // The line "a,3" stops the read: "a" keeps its first text, and "c" is never reached.
    EXPECT_EQ(PmrLanguage::GetLanguage("a"), "1");
    EXPECT_TRUE(PmrLanguage::HasLanguage("b"));
    EXPECT_FALSE(PmrLanguage::HasLanguage("c"));
}

TEST(Language, WritesSortedByIdAndReadsItBack)
{
    const TestSupport::TemporaryFolder folder;
    const std::string path = folder.PathOf("PmrLanguage.csv");
    ReadText("b,2\nB,upper\na,1");
    PmrLanguage::SetLanguage("c", "x,y");
    PmrLanguage::SetLanguage("b", "two");
    PmrLanguage::WriteCSV(path);
    // Dictionary order puts "b" before "B" and both after "a"; plain byte order would put "B"
    // first.
    EXPECT_EQ(folder.Read("PmrLanguage.csv"), "a,1\nb,two\nB,upper\nc,x,y\n");

    // Empties the table, so the texts found below can come only from the file.
    ReadText("");
    PmrLanguage::ReadCSV(path);
    EXPECT_EQ(PmrLanguage::GetLanguage("b"), "two");
    EXPECT_EQ(PmrLanguage::GetLanguage("c"), "x,y");
    std::string id;
    EXPECT_TRUE(PmrLanguage::GetLanguageID("1", id));
    EXPECT_EQ(id, "a");
}

TEST(Language, WritesAFirstIdThatBeginsWithAByteOrderMarkSoThatItReadsBack)
{
    const TestSupport::TemporaryFolder folder;
    const std::string path = folder.PathOf("PmrLanguage.csv");
    // The line without a comma keeps the mark away from the start of the text, where it would be
    // dropped, so here it becomes part of the id. As the sole entry written, that id then lands at
    // the very start of the file.
    ReadText("no comma\n\xEF\xBB\xBF"
             "a,2");
    PmrLanguage::WriteCSV(path);
    PmrLanguage::ReadCSV(path);
    EXPECT_EQ(PmrLanguage::GetLanguage("\xEF\xBB\xBF"
                                       "a"),
              "2");
    EXPECT_FALSE(PmrLanguage::HasLanguage("a"));
}

TEST(Language, RefusesToWriteAnEntryThatWouldNotReadBackAndLeavesTheFileAsItWas)
{
    const TestSupport::TemporaryFolder folder;
    const std::string path = folder.PathOf("PmrLanguage.csv");
    ReadText("a,1");
    PmrLanguage::WriteCSV(path);
    // One case for each way an entry can break the format: a comma in the id, and either line
    // break in the id or the text.
    const std::pair<std::string, std::string> entries[] = {
        {"x,y", "z"}, {"b", "two\nlines,here"}, {"c", "cr\r"}, {"d\n", "4"}, {"e\r", "5"},
    };
    for (const auto& [id, text] : entries)
    {
        // Starts afresh in each round, so that the entry of the round before cannot be the cause
        // of the error.
        ReadText("a,1");
        PmrLanguage::SetLanguage(id, text);
        EXPECT_THROW(PmrLanguage::WriteCSV(path), FormatError) << id;
        EXPECT_EQ(folder.Read("PmrLanguage.csv"), "a,1\n") << id;
    }
}

TEST(Language, ReadingAMissingFileLeavesAnEmptyTable)
{
    const TestSupport::TemporaryFolder folder;
    ReadText("a,1");
    PmrLanguage::ReadCSV(folder.PathOf("missing.csv"));
    EXPECT_FALSE(PmrLanguage::HasLanguage("a"));
    EXPECT_EQ(PmrLanguage::GetLanguage("a"), "a");
    // Allowed here, unlike before any read, because the missing file still left a table, if an
    // empty one.
    PmrLanguage::SetLanguage("a", "now");
    EXPECT_EQ(PmrLanguage::GetLanguage("a"), "now");
}

} // namespace
} // namespace Palomir
