/*
 * Makes signing keys and builds signed versions. MakeKeyPair writes each key through WriteKey, the
 * private one while an OwnerOnlyFiles narrows the permissions, and BuildVersion reads that private
 * key back to sign with.
 */
#include "Packer/Commands.h"

#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"

#include <sys/stat.h>

namespace Palomir::Packer
{
namespace
{

constexpr std::string_view k_CodePackageSuffix = ".dll.bytes";

/// While it lives, new files are closed to everyone but their owner from their first moment.
class OwnerOnlyFiles
{
public:
    OwnerOnlyFiles() = default;
    OwnerOnlyFiles(const OwnerOnlyFiles&) = delete;
    OwnerOnlyFiles& operator=(const OwnerOnlyFiles&) = delete;
    ~OwnerOnlyFiles() { ::umask(m_FormerMask); }

private:
    // umask sets the new mask and returns the old one, which the destructor puts back. The mask
    // belongs to the whole process, so files that other threads make meanwhile are narrowed too.
    mode_t m_FormerMask = ::umask(S_IRWXG | S_IRWXO);
};

void WriteKey(const std::string& path, std::string_view pem)
{
    // CreateNew refuses a path that exists, for public keys as well as private ones.
    FileStream file(path, FileMode::CreateNew, FileAccess::Write);
    file.Write(AsBytes(pem));
    file.Sync();
}

} // namespace

void MakeKeyPair(const KeygenOptions& options)
{
    const SigningKey key = SigningKey::Generate();
    Directory::CreateForFile(options.privateKeyPath);
    {
        // The inner block ends the narrowing before the public key is written, which others may
        // read.
        const OwnerOnlyFiles secrecy;
        WriteKey(options.privateKeyPath, key.ToPem());
    }
    if (!options.publicKeyPath.empty())
    {
        Directory::CreateForFile(options.publicKeyPath);
        WriteKey(options.publicKeyPath, key.publicKey().ToPem());
    }
}

Ref<PackageManifest> BuildVersion(const BuildOptions& options)
{
    CryptoUtils::setKeyPrefix(options.keyPrefix);
    BuildSettings settings = options.settings;
    settings.processFile = [&](const std::string& assetPath, Bytes& content) {
        // XOR undoes itself, so the decoding call also scrambles.
        if (assetPath.ends_with(k_CodePackageSuffix))
        {
            CryptoUtils::XORDecode(content, options.seed);
        }
    };
    return PackageBuilder::Build(settings, SigningKey::FromPem(File::ReadAllText(options.privateKeyPath)));
}

} // namespace Palomir::Packer
