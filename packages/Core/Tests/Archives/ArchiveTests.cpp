/*
 * Exchanges zip and gzip files between the archive helpers and the system's own tools, in both
 * directions, so that neither side is checked only against itself. The tests work in a temporary
 * folder, where shell commands and helper calls meet through files of the same names. Further
 * tests feed in damaged, cut, oversized and oddly named input and check the error type as well as
 * what is left on disk. The size limits are static settings, which the tests lower to just below
 * what an archive holds.
 */
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Archives/PmrZipFileUtils.h"
#include "Core/Runtime/Archives/PmrZipLibUtils.h"
#include "Core/Runtime/Archives/ZipArchive.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

namespace Palomir
{

namespace
{

using testing::ElementsAre;

struct Archives : testing::Test
{
    /// Runs a shell command in the folder, and answers whether it succeeded.
    bool Shell(std::string_view command) const
    {
        // The UTF-8 locale is for entry names outside ASCII. The parts are joined with &&, so a
        // failing cd also counts as a failure of the command.
        return std::system(Format("cd '{0}' && export LC_ALL=C.UTF-8 && {1}", folder.path(), command).c_str()) == 0;
    }

    std::string PathOf(std::string_view name) const { return folder.PathOf(name); }

    /// Several blocks long, also when compressed.
    static std::string Noise()
    {
        // The generator starts from its default seed, so the text is the same in each run. One of
        // 26 letters carries about 4.7 bits, so 30,000 of them cannot shrink much below 17,600
        // bytes.
        std::string text(30'000, ' ');
        std::ranges::generate(
            text, [random = std::minstd_rand()]() mutable { return static_cast<char>('a' + random() % 26); });
        return text;
    }

    const TestSupport::TemporaryFolder folder;
    const std::string noise = Noise();
};

} // namespace

TEST_F(Archives, TheSystemUnzipsWhatWeWrite)
{
    int length = 0;
    // The callback gets the size of the finished archive, not that of the sources. An empty source
    // must still produce an entry.
    PmrZipFileUtils::ZipFile(std::array{folder.Write("in/日志.txt", noise), folder.Write("empty", "")},
                             PathOf("files.zip"), [&](int written) { length = written; });
    EXPECT_EQ(length, File::GetLength(PathOf("files.zip")));
    {
        // The block ends the output stream before unzip opens the same file.
        MemoryStream input(ToBytes(noise));
        FileStream output(PathOf("stream.zip"), FileMode::Create);
        PmrZipFileUtils::ZipOneFileStream(input, "streamed", output);
    }

    ASSERT_TRUE(Shell("unzip -q files.zip -d out && unzip -q stream.zip -d out"));
    // The entry is named after the file alone, so the folder "in" does not appear below "out".
    EXPECT_EQ(folder.Read("out/日志.txt"), noise);
    EXPECT_EQ(folder.Read("out/empty"), "");
    EXPECT_EQ(folder.Read("out/streamed"), noise);
}

TEST_F(Archives, WeUnzipWhatTheSystemWrites)
{
    folder.Write("first", "1");
    folder.Write("sub/日志.txt", noise);
    // With -r the tool also stores an entry for the folder "sub" itself. The list of written paths
    // below holds the two files and not that folder.
    ASSERT_TRUE(Shell("zip -qr files.zip first sub"));

    std::vector<std::string> written;
    PmrZipFileUtils::UnzipFile(PathOf("files.zip"), PathOf("out"), [&](const auto& paths) { written = paths; });
    EXPECT_THAT(written, ElementsAre(PathOf("out/first"), PathOf("out/sub/日志.txt")));
    EXPECT_EQ(folder.Read("out/sub/日志.txt"), noise);

    // Unpacking to one file leaves the content of the last entry there, while the stream variant
    // below stops at the first entry, which holds "1".
    PmrZipFileUtils::UnzipOneFile(PathOf("files.zip"), PathOf("one/last"));
    EXPECT_EQ(folder.Read("one/last"), noise);

    FileStream zip(PathOf("files.zip"));
    MemoryStream first;
    EXPECT_TRUE(PmrZipFileUtils::UnzipOneFileStream(zip, first));
    EXPECT_EQ(AsText(first.bytes()), "1");
}

TEST_F(Archives, EntriesKeepOnlyTheirFileNamesAndTheLaterOfOneNameWins)
{
    // Both sources lose their folders, so the archive holds two entries called "same"; unzip -Z1
    // lists the names and grep counts the whole lines that match.
    PmrZipFileUtils::ZipFile(std::array{folder.Write("a/same", "first"), folder.Write("b/same", "second")},
                             PathOf("same.zip"));
    ASSERT_TRUE(Shell("test $(unzip -Z1 same.zip | grep -cx same) = 2"));

    std::vector<std::string> written;
    PmrZipFileUtils::UnzipFile(PathOf("same.zip"), PathOf("out"), [&](const auto& paths) { written = paths; });
    // The path is reported once per entry, so it appears twice although one file is left.
    EXPECT_THAT(written, ElementsAre(PathOf("out/same"), PathOf("out/same")));
    EXPECT_EQ(folder.Read("out/same"), "second");
}

TEST_F(Archives, AnArchiveWithoutEntriesYieldsNothing)
{
    PmrZipFileUtils::ZipFile({}, PathOf("empty.zip"));
    // The callback runs even when there is nothing to unpack, with an empty path. The starting
    // text tells that apart from a callback that did not run.
    std::string written = "not called";
    PmrZipFileUtils::UnzipOneFile(PathOf("empty.zip"), PathOf("out"), [&](const auto& path) { written = path; });
    EXPECT_EQ(written, "");
    EXPECT_FALSE(folder.Contains("out"));

    FileStream zip(PathOf("empty.zip"));
    MemoryStream output;
    EXPECT_FALSE(PmrZipFileUtils::UnzipOneFileStream(zip, output));
}

TEST_F(Archives, NoEntryEscapesTheTargetFolder)
{
    // An absolute path, a step up, and a step up hidden behind a subfolder. From "out",
    // "a/../../escaped" goes into a, back to out, then up to "escaped" beside it, which is where
    // the last check looks.
    for (const std::string& name : {PathOf("escaped"), std::string("../escaped"), std::string("a/../../escaped")})
    {
        MemoryStream zip;
        // This call stores the entry name as given, whereas ZipFile would cut it down to the file
        // name and the case could not arise.
        PmrZipFileUtils::ZipOneFileStream(folder.Write("payload", "x"), name, zip);
        EXPECT_THROW(PmrZipFileUtils::UnzipFile(folder.Write("bad.zip", AsText(zip.bytes())), PathOf("out")),
                     ArgumentError);
        EXPECT_FALSE(folder.Contains("escaped")) << name;
    }
}

TEST_F(Archives, EachMethodMayExpandAsFarAsItCanAndNoFurther)
{
    // Zeros are the extreme case for compression: deflate gets at most about 1032 to 1, so this
    // length still takes some 19,400 bytes, and any limit on expansion must leave room for that.
    constexpr int k_Length = 20'000'000;
    ASSERT_TRUE(Shell(Format("truncate -s {0} zeros && zip -qX9 best.zip zeros && zip -qZ bzip2 bzip2.zip zeros && "
                             "python3 -c \"import zipfile; zipfile.ZipFile('lzma.zip', 'w', zipfile.ZIP_LZMA)"
                             ".write('zeros')\"",
                             k_Length)));
    const auto unzipStream = [&](std::string_view name) {
        FileStream zip(PathOf(name));
        MemoryStream output;
        PmrZipFileUtils::UnzipOneFileStream(zip, output);
        return output.length();
    };

    for (const char* name : {"best.zip", "bzip2.zip", "lzma.zip"})
    {
        EXPECT_EQ(unzipStream(name), k_Length) << name;
        PmrZipFileUtils::UnzipFile(PathOf(name), PathOf("out"));
        EXPECT_EQ(File::GetLength(PathOf("out/zeros")), k_Length) << name;
    }

    // bzip2 goes far beyond the others; the bound on the whole archive holds for every method.
    ZipReader::maxExtractedBytes = k_Length - 1;
    // The file from the loop has to go first, or the last check could not tell whether the failed
    // call left one behind.
    File::Delete(PathOf("out/zeros"));
    // The limit is one byte below the content, so reading has to fail on the stream and on the
    // file path alike.
    EXPECT_THROW(unzipStream("bzip2.zip"), FormatError);
    EXPECT_THROW(PmrZipFileUtils::UnzipFile(PathOf("bzip2.zip"), PathOf("out")), FormatError);
    EXPECT_FALSE(folder.Contains("out/zeros"));
}

TEST_F(Archives, AnArchiveOfMixedMethodsReadsWholeEitherWay)
{
    // A stored entry first, then one deflated, one in bzip2 and one stored after them; read in order and by its
    // directory.
    ASSERT_TRUE(Shell("head -c 300000 /dev/urandom > noise && truncate -s 3000000 zeros && cp zeros zeros2 && "
                      "zip -q0 mixed.zip noise && zip -q9 mixed.zip zeros && zip -qZ bzip2 mixed.zip zeros2 && "
                      "cp noise noise2 && zip -q0 mixed.zip noise2"));
    // Twice 300,000 bytes of noise and twice 3,000,000 zeros make 6,600,000, so a total that
    // equals the limit must pass. The second half of the test sets it one lower and expects an
    // error.
    ZipReader::maxExtractedBytes = 6'600'000; // Exactly what the four entries hold.
    FileStream sequential(PathOf("mixed.zip"));
    ZipReader zip(sequential, ZipReader::Access::Sequential);
    std::int64_t total = 0;
    while (const auto entry = zip.NextEntry())
    {
        MemoryStream output;
        zip.CopyEntryTo(output);
        total += output.length();
    }
    EXPECT_EQ(total, 6'600'000);

    const std::vector<std::string> written = [&] {
        std::vector<std::string> paths;
        PmrZipFileUtils::UnzipFile(PathOf("mixed.zip"), PathOf("out"),
                                   [&](const std::vector<std::string>& all) { paths = all; });
        return paths;
    }();
    EXPECT_EQ(written.size(), 4u);
    // This entry comes after a deflated one and one in bzip2, so equal content shows that the
    // reader found the right start after both.
    EXPECT_EQ(folder.Read("out/noise2"), folder.Read("noise"));

    ZipReader::maxExtractedBytes = 6'599'999;
    EXPECT_THROW(PmrZipFileUtils::UnzipFile(PathOf("mixed.zip"), PathOf("again")), FormatError);
}

TEST_F(Archives, DecompressingBoundsHowFarAStreamMayExpand)
{
    constexpr int k_Length = 20'000'000;
    ASSERT_TRUE(Shell(Format("head -c {0} /dev/zero | gzip -9 > zeros.gz", k_Length)));
    const std::string raw = PathOf("zeros.raw");
    // Type 1 gives a raw deflate file, so the limit is tested with and without the gzip wrapping.
    PmrZipLibUtils::Compress(folder.Write("zeros", std::string(k_Length, '\0')), raw, 1, 9, [](int) {});
    int length = 0;
    const Action<int> keepLength = [&](int written) { length = written; };

    // With the limit still at its initial value, a file of zeros at the best compression must
    // unpack in full, and the callback gets the unpacked size.
    PmrZipLibUtils::Decompress(PathOf("zeros.gz"), PathOf("out"), 0, keepLength);
    EXPECT_EQ(length, k_Length);

    // Zeros shrink by a factor of roughly 1000, far beyond the 100 now allowed.
    PmrZipLibUtils::maxExpansion = 100;
    const std::string target = folder.Write("target", "old");
    // The callback reports success, so reaching it after an error fails the test.
    const auto fail = [](int) { ADD_FAILURE(); };
    EXPECT_THAT([&] { PmrZipLibUtils::Decompress(PathOf("zeros.gz"), target, 0, fail); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("expands to more than 100 times its size")));
    EXPECT_THROW(PmrZipLibUtils::Decompress(raw, target, 1, fail), FormatError);
    EXPECT_EQ(folder.Read("target"), "old");
}

TEST_F(Archives, AFailureLeavesTheTargetAsItWas)
{
    const auto fail = [](auto&&) { ADD_FAILURE(); };
    const std::string target = folder.Write("out/target", "old");
    PmrZipFileUtils::ZipOneFile(folder.Write("target", noise), PathOf("good.zip"));
    std::string damaged = folder.Read("good.zip");
    // One flipped bit in the middle lands in the compressed data, since the headers are short
    // beside some 17,600 bytes of noise.
    damaged[damaged.size() / 2] ^= 1;

    // The entry is called "target" too, so a careless unpacking would overwrite out/target.
    EXPECT_THROW(PmrZipFileUtils::UnzipFile(folder.Write("bad.zip", damaged), PathOf("out"), fail), FormatError);
    EXPECT_THROW(PmrZipFileUtils::UnzipOneFile(folder.Write("bad.zip", noise), target, fail), FormatError);
    // The first source exists and is also the destination; the missing second one must be noticed
    // before the destination is replaced.
    EXPECT_THROW(PmrZipFileUtils::ZipFile(std::array{target, PathOf("missing")}, target, fail), FileNotFoundError);
    // Level 10 is out of range, as 9 is the highest.
    EXPECT_THROW(PmrZipLibUtils::Compress(target, target, 0, 10, fail), ArgumentError);
    ASSERT_TRUE(Shell("gzip -c target | head -c 5000 > short.gz"));
    EXPECT_THROW(PmrZipLibUtils::Decompress(PathOf("short.gz"), target, 0, fail), FormatError);

    EXPECT_EQ(folder.Read("out/target"), "old");
    // Nothing but the old file may remain, so partly written output must be gone as well.
    EXPECT_THAT(Directory::GetFiles(PathOf("out")), ElementsAre(target));
}

TEST_F(Archives, AStreamsOwnErrorReachesTheCaller)
{
    // The plain base stream supports neither reading nor writing. Its own error must come through
    // instead of being turned into a FormatError.
    Stream useless;
    MemoryStream input(ToBytes(noise));
    EXPECT_THROW(PmrZipFileUtils::ZipOneFileStream(input, "entry", useless), NotSupportedError);
    EXPECT_THROW(PmrZipFileUtils::UnzipOneFileStream(useless, input), NotSupportedError);
}

TEST_F(Archives, GzipFilesWorkBothWaysWithTheSystems)
{
    int length = 0;
    const Action<int> keepLength = [&](int written) { length = written; };
    PmrZipLibUtils::Compress(folder.Write("plain", noise), PathOf("ours.gz"), 0, 9, keepLength);
    EXPECT_EQ(length, File::GetLength(PathOf("ours.gz")));
    // Padding after the last member is read past, as the system's tool does; anything else after it is an error.
    ASSERT_TRUE(Shell("gzip -d ours.gz && gzip -c plain ours > two.gz && head -c 5000 /dev/zero >> two.gz && "
                      "gzip -t two.gz && cp two.gz junk.gz && printf junk >> junk.gz"));

    // two.gz holds two gzip members in a row, and their contents are joined: 30,000 + 30,000 =
    // 60,000 bytes.
    PmrZipLibUtils::Decompress(PathOf("two.gz"), PathOf("two"), 0, keepLength);
    EXPECT_EQ(folder.Read("two"), noise + noise);
    EXPECT_EQ(length, 60'000);
    EXPECT_THROW(PmrZipLibUtils::Decompress(PathOf("junk.gz"), PathOf("junk"), 0, keepLength), FormatError);
}

TEST_F(Archives, AnyOtherTypeIsRawDeflate)
{
    // Types 7 and 1 both stand for raw deflate, so what one writes the other reads. Level 0 stores
    // the text uncompressed, which gives the file a fixed content to compare.
    PmrZipLibUtils::Compress(folder.Write("plain", "abc"), PathOf("raw"), 7, 0, [](int) {});
    EXPECT_EQ(ToHex(AsBytes(folder.Read("raw"))), "010300fcff616263");
    PmrZipLibUtils::Decompress(PathOf("raw"), PathOf("back"), 1, [](int) {});
    EXPECT_EQ(folder.Read("back"), "abc");
}

} // namespace Palomir
