/*
 * Runs the binary reader and writer in memory and the file, folder and path helpers against real
 * temporary folders. Each file test makes its own `TemporaryFolder`, so that listings hold only
 * what the test wrote. Much of the checking concerns failure: which error is raised, and what is
 * left on disk afterwards.
 */
#include "Base/Errors.h"
#include "Base/IO/BinaryReader.h"
#include "Base/IO/BinaryWriter.h"
#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"
#include "Base/IO/Path.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using testing::ElementsAre;
using TestSupport::TemporaryFolder;

TEST(BinaryIO, IsLittleEndianWithSevenBitTextLengths)
{
    const std::string text(200, 'x');
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.Write<std::int16_t>(-2);
    writer.WriteString(text);
    // -2 is stored as fe ff. The length 200 takes two bytes: its low seven bits, 0x48, with the
    // continuation bit give c8, and the rest is 01. Then comes the first x, 78.
    EXPECT_EQ(ToHex(ByteSpan(stream.bytes()).first(5)), "feffc80178");

    BinaryReader reader(stream.bytes());
    EXPECT_EQ(reader.Read<std::int16_t>(), -2);
    EXPECT_EQ(reader.ReadString(), text);
    // The two reads have used up the stream, so even one more byte is too much.
    EXPECT_THROW(reader.Read<bool>(), FormatError);
}

TEST(BinaryIO, RefusesLengthsThatTheBytesCannotHold)
{
    // The first two encode 268435455 and 4294967295 with no bytes after them. In the third, every
    // byte announces another, so the length never ends.
    for (const Bytes& bytes : {Bytes{0xFF, 0xFF, 0xFF, 0x7F}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, Bytes(8, 0x80)})
    {
        EXPECT_THROW(BinaryReader(bytes).ReadString(), FormatError);
        EXPECT_THROW(BinaryReader(bytes).ReadCount(), FormatError);
    }
}

TEST(File, AnAbandonedReplacementLeavesOnlyTheOldFile)
{
    const TemporaryFolder folder;
    const std::string path = folder.Write("save", "\xEF\xBB\xBFold");
    // The temporary is destroyed at the end of this statement with its replacement unfinished, so
    // the old file must survive. Reading it as text drops the byte-order mark.
    AtomicFile(path).Write(AsBytes("half"));
    EXPECT_EQ(File::ReadAllText(path), "old");

    File::WriteAllText(path, "new");
    File::AppendAllText(path, "er");
    EXPECT_EQ(folder.Read("save"), "newer");
    EXPECT_THAT(Directory::GetFiles(folder.path()), ElementsAre(path));
}

TEST(File, FailuresRaiseTheirOwnErrors)
{
    const TemporaryFolder folder;
    EXPECT_THROW(File::ReadAllBytes(folder.PathOf("none")), FileNotFoundError);
    EXPECT_THROW(File::WriteAllText(folder.PathOf("none/file"), ""), FileNotFoundError);
    EXPECT_THROW(FileStream(folder.Write("there", ""), FileMode::CreateNew), IOError);
    // The folder still holds the file `there`, written on the line before, and a folder with
    // content is not deleted.
    EXPECT_THROW(Directory::Delete(folder.path()), IOError);
    EXPECT_NO_THROW(File::Delete(folder.PathOf("none")));
}

TEST(File, AFullDiskRaisesItsOwnError)
{
    // On Linux, writes to this device fail for lack of space. The flush belongs in the same action
    // because a buffered byte may not reach the device earlier.
    FileStream full("/dev/full", FileMode::Open, FileAccess::Write);
    EXPECT_THAT(
        [&] {
            full.Write(AsBytes("x"));
            full.Flush();
        },
        testing::ThrowsMessage<DiskFullError>(testing::StartsWith("Not enough space to save the file. Could not")));
}

TEST(File, TheLeftoversOfKilledSavesCanBeRemoved)
{
    const TemporaryFolder folder;
    const std::string kept = folder.Write("prefs.txt", "kept");
    folder.Write("prefs.txt.4242-0.tmp", "half");
    folder.Write("deeper/prefs.txt.4242-1.tmp", "half");
    AtomicFile::RemoveLeftovers(folder.path());
    // A folder that does not exist is accepted without an error.
    AtomicFile::RemoveLeftovers(folder.PathOf("none"));

    EXPECT_THAT(Directory::GetFiles(folder.path()), ElementsAre(kept));
    // Only the folder itself is cleared, not those below it.
    EXPECT_TRUE(File::Exists(folder.PathOf("deeper/prefs.txt.4242-1.tmp")));
}

TEST(Directory, ListsInOrderAndAtTheDepthAsked)
{
    const TemporaryFolder folder;
    const std::string top = folder.Write("z", "");
    const std::string deep = folder.Write("a/b/c", "");
    EXPECT_THAT(Directory::GetFiles(folder.path()), ElementsAre(top));
    // Files are ordered by full path, so `a/b/c` comes before `z` despite its depth.
    EXPECT_THAT(Directory::GetFiles(folder.path(), SearchOption::AllDirectories), ElementsAre(deep, top));
    EXPECT_THAT(Directory::GetDirectories(folder.path()), ElementsAre(folder.PathOf("a")));
}

TEST(Path, TakesPathsApartAndJoinsThem)
{
    EXPECT_EQ(Path::Combine("a/", "b", "", "c"), "a/b/c");
    // An absolute part discards what came before it.
    EXPECT_EQ(Path::Combine("a", "/b"), "/b");
    // The dot belongs to the folder name, so the file has no extension.
    EXPECT_EQ(Path::GetExtension("a.b/c"), "");
    EXPECT_EQ(Path::GetFileNameWithoutExtension("a/b.c.d"), "b.c");
    EXPECT_EQ(Path::ChangeExtension("a/b.c", "d"), "a/b.d");
    EXPECT_EQ(Path::GetRelativePath("/a/", "/a/b/c"), "b/c");
}

TEST(Path, OutsidePathsCannotLeaveTheirFolder)
{
    // A backslash counts as a separator here too, and `..` is refused once it climbs above the
    // root. Two dots within a name, as in `b..c`, are ordinary characters.
    for (const std::string_view path : {"", "/etc", "..", "a/../../b", "a\\..\\b"})
    {
        EXPECT_THROW(Path::CombineInside("root", path), ArgumentError) << path;
    }
    EXPECT_EQ(Path::CombineInside("root", "a/b..c"), "root/a/b..c");
    EXPECT_FALSE(Path::IsSafeFileName("a/b"));
    // Dots are resolved first, giving `/data/y`. Whole folder names are compared, so `/data2` does
    // not match `/data`.
    EXPECT_TRUE(Path::IsInside("/data/", "/data/x/../y"));
    EXPECT_FALSE(Path::IsInside("/data", "/data2"));
}

} // namespace
} // namespace Engine
