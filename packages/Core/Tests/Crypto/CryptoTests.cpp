/*
 * Checks the file and text digests and the XOR scrambling of CryptoUtils. Scrambling works in
 * place and undoes itself when repeated with the same key, which the tests use to read the key out
 * of zero bytes and to restore the input.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"
#include "TestSupport/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Palomir
{

TEST(Digests, FilesStreamsAndTextsAgree)
{
    const TestSupport::TemporaryFolder folder;
    const std::string text(40'000, 'x');
    EXPECT_EQ(CryptoUtils::StringMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(CryptoUtils::IsFileContentMatched(folder.Write("plain", text), text));
    EXPECT_FALSE(CryptoUtils::IsFileContentMatched(folder.Write("marked", "\uFEFF" + text), text));
    // A missing file is simply no match here, while asking for its digest raises an error.
    EXPECT_FALSE(CryptoUtils::IsFileContentMatched(folder.PathOf("missing"), ""));
    EXPECT_THROW(CryptoUtils::FileMD5(folder.PathOf("missing")), FileNotFoundError);
}

TEST(Scrambling, TheSeedKeyIsTheDigestOfPrefixAndSeed)
{
    const std::string digestOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    CryptoUtils::setKeyPrefix("ab");
    Bytes bytes(64);
    // XOR with zeros leaves the key itself: the 32 bytes of the digest of "ab" + "c", twice over
    // 64 bytes.
    CryptoUtils::XORDecode(bytes, "c");
    CryptoUtils::XORDecode(bytes, "");
    EXPECT_EQ(ToHex(bytes), digestOfAbc + digestOfAbc);
    CryptoUtils::XORDecode(bytes, "c");
    EXPECT_EQ(bytes, Bytes(64));
}

TEST(Scrambling, AKeyOfAnyLengthRepeatsOverTheInput)
{
    for (const size_t length : {1, 3, 700, 1025, 6000})
    {
        Bytes key(length);
        // The values repeat every 251 bytes, so key bytes 256 apart differ (1 and 6 at 0 and 256)
        // and a shifted block would show.
        std::ranges::generate(key, [next = 0]() mutable { return static_cast<std::uint8_t>(++next % 251); });
        Bytes bytes(5000, 0x55);
        CryptoUtils::XORDecode(bytes, key);
        for (size_t index = 0; index < bytes.size(); ++index)
        {
            ASSERT_EQ(bytes[index], 0x55 ^ key[index % length]) << length << " at " << index;
        }
    }
    Bytes bytes(1);
    EXPECT_THROW(CryptoUtils::XORDecode(bytes, Bytes()), ArgumentError);
}

} // namespace Palomir
