/*
 * Fuzzes the manifest reader with each input twice, signed and as it stands, and aborts if the
 * unsigned one is accepted or an accepted manifest is unsound.
 */
#include "AssetPackage/Formats/PackageManifest.h"
#include "Base/Errors.h"
#include "Base/IO/Path.h"
#include "Base/Objects/Lifetime.h"

#include <cstdlib>

using namespace Engine;

namespace
{

struct Publisher
{
    SigningKey key = SigningKey::Generate();
};

Ref<PackageManifest> TryRead(ByteSpan file, const SigningKey& key)
{
    try
    {
        return PackageManifest::ReadSigned(file, key.publicKey());
    }
    catch (const FormatError&)
    {
        // Only a FormatError counts as a refusal; another exception escapes to the fuzzer.
        return nullptr;
    }
}

bool IsSound(const PackageManifest& manifest)
{
    return std::ranges::all_of(manifest.bundles(), [&](const BundleInfo& bundle) {
        // A selection lists dependencies before their users, so the one bundle asked for must come
        // last.
        return Path::IsSafeFileName(bundle.fileName()) && manifest.SelectByNames({bundle.name}).back() == &bundle;
    });
}

} // namespace

// As it stands the input is a forgery; with a signature before it, it reaches the parser.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SigningKey& key = Immortal<Publisher>().key;
    const ByteSpan input(data, size);
    const Ref<PackageManifest> manifest = TryRead(AsBytes(ToHex(key.Sign(input)).append(AsText(input))), key);
    if (TryRead(input, key) || (manifest && !IsSound(*manifest)))
    {
        std::abort();
    }
    return 0;
}
