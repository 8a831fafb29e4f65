/*
 * Tests the packer through its command line, from key generation to a client that loads the
 * result. The fixture fills a content folder and makes a key pair, and its helpers run commands
 * inside the test process and return the error text, so an empty string means success. Because of
 * that, the key prefix that a build sets stays set for the rest of the test. Only the help test
 * starts the real program.
 */
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "ContentSupport/TestContent.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"
#include "Packer/CommandLine.h"
#include "TestSupport/BuildProducts.h"
#include "TestSupport/LoopbackServer.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

using namespace Palomir;
using namespace TestSupport;
using testing::HasSubstr;

namespace
{

// The base of the tests: two content files, one of them a code package, and a fresh private key
// for each test.
class Pack : public testing::Test
{
protected:
    Pack()
    {
        content.Add("Assets/Hello.txt", "hello");
        content.Add("Assets/Game.dll.bytes", "machine code");
        EXPECT_EQ(Run({"keygen", "--private-key", keyPath}), "");
    }

    /// What it complained of; empty for a success.
    static std::string Run(const std::vector<std::string>& arguments)
    {
        std::ostringstream output;
        std::ostringstream errors;
        const int exitCode = Packer::RunCommandLine(arguments, output, errors);
        // Holds for each run in these tests: a failure must explain itself, and a success must
        // leave the error stream empty.
        EXPECT_EQ(exitCode == 0, errors.str().empty());
        return errors.str();
    }

    std::string Build(const std::string& version, const std::string& output, std::vector<std::string> more = {}) const
    {
        // The fixed arguments go in front, so that those in more can add options to any build. The
        // output name is taken relative to the test's own folder.
        more.insert(more.begin(), {"build", "--private-key", keyPath, "--content", content.settings.contentFolder,
                                   "--version", version, "--output", PathOf(output)});
        return Run(more);
    }

    std::string PathOf(const std::string& name) const { return content.folder().PathOf(name); }

    std::map<std::string, std::string> ReadFolder(const std::string& name) const
    {
        std::map<std::string, std::string> files;
        for (const std::string& path : Directory::GetFiles(PathOf(name)))
        {
            // Keys are bare file names, so folders with different paths can be compared with each
            // other.
            files[Path::GetFileName(path)] = ReadFile(path);
        }
        return files;
    }

    TestContent content;
    // Must stay below content, because its initializer calls PathOf, which needs that member to
    // exist.
    std::string keyPath = PathOf("Keys/release.key");
};

TEST_F(Pack, AClientLoadsWhatItBuiltAndUnscramblesTheCode)
{
    ASSERT_EQ(Build("1", "Server",
                    {"--builtin", PathOf("Streaming"), "--builtin-key-only", "--seed", "seed", "--key-prefix", "Abc!"}),
              "");
    // With --builtin-key-only, the public key is the only file there.
    EXPECT_EQ(ReadFolder("Streaming/DefaultPackage").size(), 1);
    LoopbackServer server;
    server.ServeFolder(PathOf("Server"));
    const auto package = content.Start(TestContent::Host(server.Url()));
    package->UpdatePackageManifestAsync("1")->WaitForCompletion();

    EXPECT_EQ(package->LoadRawFileSync("Assets/Hello.txt")->GetRawFileText(), "hello");
    Bytes code = package->LoadRawFileSync("Assets/Game.dll.bytes")->GetRawFileData();
    // The client hands out code packages still scrambled; undoing that is the game's work.
    EXPECT_NE(AsText(code), "machine code");
    CryptoUtils::setKeyPrefix("Abc!");
    // Works only with the prefix and the seed that the build was given.
    CryptoUtils::XORDecode(code, "seed");
    EXPECT_EQ(AsText(code), "machine code");
}

TEST_F(Pack, TheSameInputGivesTheSameBytes)
{
    ASSERT_EQ(Build("1", "First"), "");
    // Adds the same text again, so that the second build must depend on the content alone.
    content.Add("Assets/Hello.txt", "hello");
    ASSERT_EQ(Build("1", "Second"), "");
    // The count keeps the comparison below from passing on two empty folders.
    EXPECT_EQ(ReadFolder("First").size(), 4);
    EXPECT_EQ(ReadFolder("First"), ReadFolder("Second"));
}

TEST_F(Pack, ThePrivateKeyIsPrivateAndNeverReplaced)
{
    using std::filesystem::perms;
    const std::string key = ReadFile(keyPath);
    // The permissions must be exactly 0600, with nothing for the group or others.
    EXPECT_EQ(std::filesystem::status(keyPath).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THAT(Run({"keygen", "--private-key", keyPath}), HasSubstr("exists"));
    // The refused run must not have emptied or changed the key either.
    EXPECT_EQ(ReadFile(keyPath), key);
}

TEST_F(Pack, MistakesAreExplained)
{
    EXPECT_THAT(Run({"build"}), HasSubstr("is required"));
    // As a path, this version name would lead out of the output folder.
    EXPECT_THAT(Build("../1", "Server"), HasSubstr("not a valid version"));
    // An output folder in there would become content of the next build.
    EXPECT_THAT(Build("1", "Content/Output"), HasSubstr("inside the content folder"));
    EXPECT_THAT(Build("1", "Server", {"--builtin-tags", "start"}), HasSubstr("--builtin"));
    // Links that lead out of the content folder are refused, for a file here and for a folder
    // below. Each is removed again, so that the next check meets only its own link.
    std::filesystem::create_symlink("/etc/passwd", PathOf("Content/Assets/Users.txt"));
    EXPECT_THAT(Build("1", "Server"), HasSubstr("'Assets/Users.txt' is a link to '/etc/passwd', which is outside"));
    std::filesystem::remove(PathOf("Content/Assets/Users.txt"));
    std::filesystem::create_symlink("/etc", PathOf("Content/Assets/Settings"));
    EXPECT_THAT(Build("1", "Server"), HasSubstr("'Assets/Settings' is a link to '/etc', which is outside"));
    std::filesystem::remove(PathOf("Content/Assets/Settings"));
    // This link leads back to the folder that holds it, so following it without end would never
    // finish. The build must succeed nevertheless.
    std::filesystem::create_symlink("../Assets", PathOf("Content/Assets/Again"));
    EXPECT_EQ(Build("1", "Server"), "");
    std::filesystem::remove(PathOf("Content/Assets/Again"));
    std::filesystem::create_symlink("Hello.txt", PathOf("Content/Assets/Greeting.txt"));
    EXPECT_EQ(Build("1", "Server"), "");
    // Later calls of Build sign with this file, which holds no key.
    keyPath = content.folder().Write("bad.key", "no key");
    EXPECT_THAT(Build("1", "Server"), HasSubstr("Not an Ed25519 private key"));
}

TEST_F(Pack, TheProgramHasHelp)
{
    // A status of 0 means that both the shell and the program succeeded.
    EXPECT_EQ(std::system((AppPath("palomir-pack") + " --help > " + PathOf("help")).c_str()), 0);
    EXPECT_THAT(content.folder().Read("help"), HasSubstr("keygen"));
}

} // namespace
