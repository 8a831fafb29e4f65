/*
 * Tests the package formats and the building of packages from source content. The format tests
 * feed damaged or contradictory data straight to the archive and manifest types and expect
 * `FormatError`. The building tests write small source trees through `TestContent`, then look at
 * the resulting manifest, the list of shipped files or the error text.
 */
#include "AssetPackage/Formats/BundleArchive.h"
#include "AssetPackage/Formats/Sha256.h"
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/Json/Json.h"
#include "ContentSupport/TestContent.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace TestSupport;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

std::string ReferenceTo(const std::string& path)
{
    return R"({"$type": "Any", "link": {"$asset": ")" + path + R"("}})";
}

TEST(Formats, TheDigestIsSha256)
{
    EXPECT_EQ(Sha256::Of(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Formats, ABundleIsReadOnlyWhole)
{
    const BundleEntry entry = {"a", AsBytes("content"), AsBytes("{}")};
    const Bytes file = BundleArchive::Write({entry, {.path = "b"}});
    EXPECT_EQ(AsText(BundleArchive(file).Find("a")->content), "content");

    // Cuts the file at each length from nothing to one byte short, so no truncated archive may
    // pass as whole.
    for (auto end = file.begin(); end != file.end(); ++end)
    {
        EXPECT_THROW(BundleArchive(Bytes(file.begin(), end)), FormatError);
    }
    // Two entries under one path are refused on reading, although `Write` accepts them.
    EXPECT_THROW(BundleArchive(BundleArchive::Write({entry, entry})), FormatError);
}

TEST(Formats, EvenASignedManifestMustMakeSense)
{
    const std::string digest = Sha256::Of({});
    const BundleInfo good = {.name = "a.ab", .sha256 = digest, .assets = {"a"}};
    // Each entry joins `good` in a manifest of its own. In turn they have a path in the name, a
    // path in the digest, a negative size, a raw bundle without an asset, a dependency on itself,
    // an asset that `good` already has, and the name of `good`. The altered digest keeps its
    // length, as three characters replace three.
    const BundleInfo faulty[] = {
        {.name = "../b.ab", .sha256 = digest},
        {.name = "b.ab", .sha256 = "../" + digest.substr(3)},
        {.name = "b.ab", .sha256 = digest, .size = -1},
        {.name = "b.ab", .sha256 = digest, .isRaw = true},
        {.name = "b.ab", .sha256 = digest, .dependencies = {"b.ab"}},
        {.name = "b.ab", .sha256 = digest, .assets = {"a"}},
        {.name = "a.ab", .sha256 = digest},
    };
    for (const BundleInfo& bundle : faulty)
    {
        EXPECT_THROW(New<PackageManifest>(ManifestData{.packageName = "P", .version = "1", .bundles = {good, bundle}}),
                     FormatError);
    }
}

TEST(Building, TaggedContentIsPackedWithItsDependencies)
{
    TestContent content;
    content.Add("packing.json", R"({"rules": [{"path": "Start", "bundle": "start.ab", "tags": ["start"]}]})");
    content.Add("Start/A.asset", ReferenceTo("Middle.asset"));
    content.Add("Middle.asset", ReferenceTo("Zed.txt"));
    content.Add("Zed.txt", "z");
    content.Add("Started.txt", "not in the folder");
    content.Add(".hidden/Ignored.txt", "");
    // Version "0" is shipped first so that the exact list below also shows that none of its files
    // is still listed.
    content.Ship("0");
    content.settings.builtinTags = {"start"};
    const auto manifest = content.Ship("1", BuiltinContent::Tagged);

    // The bundles are those of `Start`, `Middle.asset`, `Zed.txt` and `Started.txt`; the hidden
    // folder gives none. `Started.txt` is untagged and nothing refers to it, so it is in the
    // manifest but not among the shipped files.
    EXPECT_EQ(manifest->bundles().size(), 4);
    EXPECT_THAT(Json::Read<std::vector<std::string>>(content.folder().Read("Streaming/BuildinFileManifest.json")),
                testing::UnorderedElementsAre("DefaultPackage.version", "DefaultPackage_1.manifest",
                                              manifest->FindBundle("start.ab")->fileName(),
                                              manifest->FindBundleOfAsset("Middle.asset")->fileName(),
                                              manifest->FindBundleOfAsset("Zed.txt")->fileName()));
}

TEST(Building, BadContentIsReportedBeforeAnythingIsWritten)
{
    TestContent content;
    const auto publish = [&] { content.Publish("1"); };
    content.Add("A.asset", ReferenceTo("B.asset"));
    EXPECT_THAT(publish, ThrowsMessage<FormatError>(HasSubstr("'A.asset' refers to 'B.asset'")));

    content.Add("B.asset", ReferenceTo("A.asset"));
    EXPECT_THAT(publish, ThrowsMessage<FormatError>(HasSubstr("A.asset -> B.asset -> A.asset")));

    content.Add("B.asset", ReferenceTo("C.txt"));
    content.Add("C.txt", "");
    // The assets no longer form a circle, but their bundles do: `A.asset` in `rest.ab` needs
    // `B.asset`, which needs `C.txt`, again in `rest.ab`.
    content.Add("packing.json", R"({"rules": [{"path": "B.asset"}, {"bundle": "rest.ab"}]})");
    EXPECT_THAT(publish, ThrowsMessage<FormatError>(HasSubstr("rest.ab -> B_asset.ab")));

    content.Add("packing.json", R"({"rules": [{"bundle": "all.ab", "raw": true}]})");
    EXPECT_THAT(publish, ThrowsMessage<FormatError>(HasSubstr("cannot share")));
    // None of the four failed attempts may have created the server folder.
    EXPECT_FALSE(Directory::Exists(content.serverFolder()));
}

} // namespace
