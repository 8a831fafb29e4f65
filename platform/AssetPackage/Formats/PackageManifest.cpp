/*
 * Turns a signed manifest file into a checked, searchable list of bundles, and writes such a list
 * back as a signed file. ReadSigned verifies the signature over the raw body, parses the body and
 * hands the result to the constructor, which passes the bundles to Index in file order. Index
 * enforces the rules on names, digests, sizes and order, and fills two maps whose pointers lead
 * into m_Data.bundles; they hold because m_Data is const. The Select methods rely on the order
 * that Index enforces, with dependencies before their users.
 */
#include "AssetPackage/Formats/PackageManifest.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Formats/Sha256.h"
#include "Base/Errors.h"
#include "Base/IO/Path.h"
#include "Base/Json/Json.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

#include <algorithm>
#include <charconv>

namespace Engine
{

PMR_REFLECT(BundleInfo)
{
    PMR_FIELD(name);
    PMR_FIELD(sha256);
    PMR_FIELD(size);
    PMR_FIELD(isRaw);
    PMR_FIELD(tags);
    PMR_FIELD(dependencies);
    PMR_FIELD(assets);
}

PMR_REFLECT(ManifestData)
{
    PMR_FIELD(format);
    PMR_FIELD(packageName);
    PMR_FIELD(version);
    PMR_FIELD(bundles);
}

namespace
{

// Two digits for each byte, so the first 2 * 64 = 128 characters of a manifest file are its
// signature.
constexpr std::size_t k_SignatureDigits = 2 * SigningKey::k_SignatureSize;
// 2^36 bytes, which is 64 GiB; a size of exactly that still passes.
constexpr std::int64_t k_MaxBundleSize = std::int64_t{1} << 36;

void Require(bool holds, std::string_view problem, std::string_view subject)
{
    if (!holds)
    {
        throw FormatError(Format("Invalid manifest: {0} '{1}'.", problem, subject));
    }
}

// Upper-case digits are refused, so a digest has only one spelling, and with it a bundle only one
// file name.
bool IsHex(std::string_view text, std::size_t length)
{
    return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Expects an even number of digits that have passed IsHex, since a conversion error is not
// reported from here.
Bytes FromHex(std::string_view digits)
{
    constexpr int k_Base = 16;
    Bytes bytes(digits.size() / 2);
    for (std::size_t index = 0; index < bytes.size(); ++index)
    {
        // Each byte takes two digits: for index 1 these are characters 2 and 3, and "4f" there
        // gives 79.
        const char* pair = digits.data() + 2 * index;
        std::from_chars(pair, pair + 2, bytes[index], k_Base);
    }
    return bytes;
}

} // namespace

std::string BundleInfo::fileName() const
{
    return sha256 + std::string(PackageFiles::k_BundleExtension);
}

Ref<PackageManifest> PackageManifest::ReadSigned(ByteSpan file, const PublicKey& key)
{
    // In a file shorter than 128 characters, substr takes what there is. The body is then empty,
    // subspan stays in range, and IsHex refuses the signature by its length.
    const std::string_view signature = AsText(file).substr(0, k_SignatureDigits);
    const ByteSpan body = file.subspan(signature.size());
    // The order matters: FromHex runs only on digits that IsHex has accepted.
    if (!IsHex(signature, k_SignatureDigits) || !key.Verify(body, FromHex(signature)))
    {
        throw FormatError("The manifest has a bad signature.");
    }
    return New<PackageManifest>(Json::Read<ManifestData>(AsText(body)));
}

PackageManifest::PackageManifest(ManifestData data) : m_Data(std::move(data))
{
    // The checks read m_Data, since the parameter has been moved from.
    Require(m_Data.format == ManifestData::k_Format, "unknown format", std::to_string(m_Data.format));
    Require(Path::IsSafeFileName(m_Data.packageName), "unsafe package name", m_Data.packageName);
    Require(Path::IsSafeFileName(m_Data.version), "unsafe version", m_Data.version);
    for (const BundleInfo& bundle : m_Data.bundles)
    {
        // Must be the element inside m_Data and not a copy, because the maps keep its address.
        Index(bundle);
    }
}

void PackageManifest::Index(const BundleInfo& bundle)
{
    Require(Path::IsSafeFileName(bundle.name), "unsafe bundle name", bundle.name);
    Require(IsHex(bundle.sha256, Sha256::k_HexLength), "bad digest of", bundle.name);
    Require(bundle.size >= 0 && bundle.size <= k_MaxBundleSize, "bad size of", bundle.name);
    // BundleLoader takes the first asset of a raw bundle without looking, so there must be one.
    // Other bundles may hold any number, even none.
    Require(!bundle.isRaw || bundle.assets.size() == 1, "not exactly one asset in the raw bundle", bundle.name);
    for (const std::string& dependency : bundle.dependencies)
    {
        // This runs before the bundle's own name is added, so a bundle that depends on itself is
        // refused too, and no cycle can pass. With A listed before B, B may depend on A, but A may
        // not depend on B.
        Require(m_BundlesByName.Contains(dependency), "unknown or later dependency", dependency);
    }
    Require(m_BundlesByName.TryAdd(bundle.name, &bundle), "repeated bundle", bundle.name);
    for (const std::string& asset : bundle.assets)
    {
        // The map covers the whole package, so an asset may not appear in two bundles either. That
        // is what lets FindBundleOfAsset give a single answer.
        Require(m_BundlesByAsset.TryAdd(asset, &bundle), "repeated asset", asset);
    }
}

Bytes PackageManifest::WriteSigned(const SigningKey& key) const
{
    // The line break that ends the signature belongs to the signed body, because ReadSigned counts
    // everything after the 128 digits as the body.
    const std::string body = "\n" + Json::Write(m_Data, {.indented = true}) + "\n";
    return ToBytes(ToHex(key.Sign(AsBytes(body))) + body);
}

const BundleInfo* PackageManifest::FindBundle(std::string_view name) const
{
    return m_BundlesByName.GetOrDefault(name);
}

const BundleInfo* PackageManifest::FindBundleOfAsset(std::string_view assetPath) const
{
    return m_BundlesByAsset.GetOrDefault(assetPath);
}

std::vector<const BundleInfo*> PackageManifest::FindBundlesOfFolder(std::string_view folder) const
{
    std::vector<const BundleInfo*> found;
    for (const BundleInfo& bundle : bundles())
    {
        const auto isInFolder = [&](const std::string& asset) {
            return PackageFiles::IsInFolder(asset, folder) && PackageFiles::GetKind(asset) != AssetFileKind::Scene;
        };
        // A bundle is added once however many of its assets match, and one whose only matches are
        // scenes is left out.
        if (std::ranges::any_of(bundle.assets, isInFolder))
        {
            found.push_back(&bundle);
        }
    }
    return found;
}

std::vector<const BundleInfo*> PackageManifest::SelectByNames(const std::vector<std::string>& names) const
{
    HashSet<std::string> wanted;
    for (const std::string& name : names)
    {
        // At raises the error for an unknown name here, before anything is selected.
        wanted.Add(m_BundlesByName.At(name)->name);
    }
    // Dependencies stand before their users, so one walk backwards finds them all.
    for (auto bundle = bundles().rbegin(); bundle != bundles().rend(); ++bundle)
    {
        // With A, B (needs A) and C (needs B) listed, asking for C adds B at C, then A at B. A
        // forward walk would pass A and B before either was wanted.
        if (wanted.Contains(bundle->name))
        {
            wanted.insert(bundle->dependencies.begin(), bundle->dependencies.end());
        }
    }
    // Filtering the full list gives the manifest's order without repeats, whatever the order of
    // the names.
    std::vector<const BundleInfo*> selected = SelectAll();
    std::erase_if(selected, [&](const BundleInfo* bundle) { return !wanted.Contains(bundle->name); });
    return selected;
}

std::vector<const BundleInfo*> PackageManifest::SelectByTags(const std::vector<std::string>& tags) const
{
    std::vector<std::string> names;
    for (const BundleInfo& bundle : bundles())
    {
        // No tags select no bundles. The names come from this manifest, so SelectByNames knows
        // them all.
        if (std::ranges::find_first_of(bundle.tags, tags) != bundle.tags.end())
        {
            names.push_back(bundle.name);
        }
    }
    return SelectByNames(names);
}

std::vector<const BundleInfo*> PackageManifest::SelectAll() const
{
    std::vector<const BundleInfo*> all;
    all.reserve(bundles().size());
    for (const BundleInfo& bundle : bundles())
    {
        all.push_back(&bundle);
    }
    return all;
}

} // namespace Engine
