#pragma once

#include "AssetPackage/Formats/PackageManifest.h"

namespace Engine
{

/// Says how the files at or below a path are packed.
struct PackingRule
{
    std::string path;   ///< A file or a folder; empty for everything.
    std::string bundle; ///< The bundle they share; empty gives each file its own.
    std::vector<std::string> tags;
    bool raw = false; ///< Each file is published as it stands, and so has a path on the device.
};

/// The contents of a content folder's "packing.json". Of the rules that cover a file, the first holds.
struct PackingRules
{
    std::vector<PackingRule> rules;
};

/// Decides which bundles a content folder makes.
class BundlePlan
{
public:
    static constexpr std::string_view k_RulesFileName = "packing.json";
    static constexpr std::string_view k_ImportSuffix = ".import";

    /// The bundles, still without sizes and digests, each after those it depends on; the order depends on nothing but
    /// the content. Raises `FormatError` for a reference to a missing asset and for references that go in a circle.
    static std::vector<BundleInfo> Make(const std::string& contentFolder);
};

} // namespace Engine
