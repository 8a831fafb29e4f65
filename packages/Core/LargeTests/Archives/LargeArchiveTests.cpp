#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Archives/PmrZipFileUtils.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Palomir
{

namespace
{

using testing::UnorderedElementsAreArray;

/// Bytes that deflate cannot shrink.
std::string Noise(std::size_t length)
{
    std::string noise(length, '\0');
    std::mt19937_64 random;
    for (std::size_t at = 0; at < length; at += sizeof(std::uint64_t))
    {
        const std::uint64_t word = random();
        std::copy_n(reinterpret_cast<const char*>(&word), std::min(sizeof(word), length - at), noise.data() + at);
    }
    return noise;
}

} // namespace

// The archive's length is an int for the finish action, so an archive of 2 GiB or more cannot be reported: the zip
// must fail before it replaces the file. The input is one file of noise under many names (hard links), which costs
// its disk once; deflate looks back only 32 KiB, so the repeats do not shrink the archive below the sum of its inputs.
TEST(LargeArchives, AZipTooLongToReportRaisesAndLeavesTheOldFile)
{
    constexpr std::size_t k_NoiseLength = std::size_t{64} << 20;
    constexpr int k_Names = 33; // 2,112 MiB in all, past the 2,048 MiB that an int can count.
    const TestSupport::TemporaryFolder folder;
    const std::string noise = folder.Write("noise-0", Noise(k_NoiseLength));
    std::vector<std::string> files{noise};
    for (int name = 1; name < k_Names; ++name)
    {
        files.push_back(folder.PathOf(Format("noise-{0}", name)));
        std::filesystem::create_hard_link(noise, files.back());
    }
    const std::string old = "the archive of before";
    const std::string target = folder.Write("old.zip", old);
    std::vector<std::string> before = files;
    before.push_back(target);

    bool finished = false;
    EXPECT_THAT([&] { PmrZipFileUtils::ZipFile(files, target, [&](int) { finished = true; }); },
                testing::ThrowsMessage<OverflowError>(testing::HasSubstr("too large")));

    EXPECT_FALSE(finished);
    // The length first: a replaced file would be the whole archive.
    ASSERT_EQ(File::GetLength(target), std::ssize(old));
    EXPECT_EQ(folder.Read("old.zip"), old);
    // Nor is the temporary file of the unfinished archive left beside it.
    EXPECT_THAT(Directory::GetFiles(folder.path()), UnorderedElementsAreArray(before));
}

// Past 4 GiB an entry takes the 64-bit form. With the default bound, what the writer wrote reads back whole; the
// deflated zeros stay within the method's own bound.
TEST(LargeArchives, AnEntryPastFourGibibytesReadsBack)
{
    constexpr std::int64_t k_Length = 4'294'979'641;
    const TestSupport::TemporaryFolder folder;
    const std::string zeros = folder.Write("zeros", "");
    std::filesystem::resize_file(zeros, k_Length);
    int archiveLength = 0;
    PmrZipFileUtils::ZipFile(std::vector<std::string>{zeros}, folder.PathOf("zeros.zip"),
                             [&](int length) { archiveLength = length; });
    ASSERT_GT(archiveLength, 0);
    std::filesystem::remove(zeros);

    PmrZipFileUtils::UnzipFile(folder.PathOf("zeros.zip"), folder.PathOf("out"));
    EXPECT_EQ(File::GetLength(folder.PathOf("out/zeros")), k_Length);
}

} // namespace Palomir
