#pragma once

#include "AssetPackage/Building/PackageBuilder.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"

#include <string>

namespace Palomir::Packer
{

struct KeygenOptions
{
    std::string privateKeyPath;
    std::string publicKeyPath; ///< May be empty, since a build packs the public key by itself.
};

struct BuildOptions
{
    BuildSettings settings;
    std::string privateKeyPath;

    /// Both must be what the game unscrambles its code with.
    std::string seed{CryptoUtils::k_DefaultCodeSeed};
    std::string keyPrefix{CryptoUtils::k_DefaultKeyPrefix};
};

/// Writes a private key that only its owner can read. Raises `IOError` instead of replacing one, since no application
/// that has shipped could be updated without it.
void MakeKeyPair(const KeygenOptions& options);

/// Builds a version, with its code packages ("*.dll.bytes") scrambled.
Ref<PackageManifest> BuildVersion(const BuildOptions& options);

} // namespace Palomir::Packer
