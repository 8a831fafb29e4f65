/*
 * Turns a content folder into an ordered list of bundles. The rules file is read first, then a
 * graph of which asset refers to which; assets are visited with their references first, so that
 * each one's bundle is known by the time a referrer needs it. The links between assets become
 * links between bundles, and that second graph is ordered the same way. Both graphs are sorted
 * maps, which keeps the result independent of the order in which the file system lists files.
 */
#include "AssetPackage/Building/BundlePlan.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Json/Json.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Engine/Documents/Documents.h"

#include <filesystem>
#include <map>

namespace Engine
{

PMR_REFLECT(PackingRule)
{
    PMR_FIELD(path);
    PMR_FIELD(bundle);
    PMR_FIELD(tags);
    PMR_FIELD(raw);
}

PMR_REFLECT(PackingRules)
{
    PMR_FIELD(rules);
}

namespace
{

/// What each name depends on.
using Graph = std::map<std::string, std::vector<std::string>>;

/// Orders the names of a graph so that each stands after those it depends on.
class DependencyOrder
{
public:
    explicit DependencyOrder(const Graph& graph) : m_Graph(graph)
    {
        for (const auto& [name, dependencies] : graph)
        {
            Visit(name);
        }
    }

    const std::vector<std::string>& names() const { return m_Order; }

private:
    // Depth first: a name is appended after everything it depends on. If A needs B and B needs C,
    // the order is C, B, A.
    void Visit(const std::string& name)
    {
        // Tested before m_Visited, because a name on the trail has been visited too: the other way
        // round, a circle would return quietly and leave a wrong order.
        if (Contains(m_Trail, name))
        {
            throw FormatError(Format("These refer to each other in a circle: {0} -> {1}", Join(" -> ", m_Trail), name));
        }
        if (!m_Visited.Add(name))
        {
            return;
        }
        m_Trail.push_back(name);
        for (const std::string& dependency : m_Graph.at(name))
        {
            Visit(dependency);
        }
        m_Trail.pop_back();
        m_Order.push_back(name);
    }

    const Graph& m_Graph;
    HashSet<std::string> m_Visited;
    std::vector<std::string> m_Trail;
    std::vector<std::string> m_Order;
};

PackingRules ReadRules(const std::string& contentFolder)
{
    const std::string path = Path::Combine(contentFolder, BundlePlan::k_RulesFileName);
    return File::Exists(path) ? Json::Read<PackingRules>(File::ReadAllText(path)) : PackingRules();
}

PackingRule FindRule(const PackingRules& packing, const std::string& assetPath)
{
    for (const PackingRule& rule : packing.rules)
    {
        // With the slash added, a rule for "UI" or "UI/" covers "UI/Icon.png" but not
        // "UIKit/Icon.png".
        const std::string folder = std::string(TrimEnd(rule.path, "/")) + "/";
        if (rule.path.empty() || assetPath == rule.path || assetPath.starts_with(folder))
        {
            return rule;
        }
    }
    // No rule holds, so the asset gets a bundle of its own, without tags and not raw.
    return {};
}

bool IsAsset(const std::string& path)
{
    const bool isHidden = path.starts_with('.') || Contains(path, "/.");
    return !isHidden && path != BundlePlan::k_RulesFileName && !path.ends_with(BundlePlan::k_ImportSuffix);
}

std::vector<std::string> FindReferences(const std::string& filePath, const std::string& assetPath)
{
    const AssetFileKind kind = PackageFiles::GetKind(assetPath);
    std::vector<std::string> paths;
    if (kind == AssetFileKind::Scene || kind == AssetFileKind::Document)
    {
        for (const std::string& reference : Documents::FindAssetPaths(File::ReadAllText(filePath), assetPath))
        {
            // Only the file matters for packing: "Atlas.png#Icon" and "Atlas.png#Logo" make one
            // dependency on "Atlas.png".
            AddUnique(paths, AssetReference::Parse(reference).path);
        }
    }
    return paths;
}

/// A link may point anywhere: what it leads to is packed only when it lies in the content too.
void RequireInside(const std::string& contentFolder, const std::string& filePath)
{
    namespace fs = std::filesystem;
    if (!fs::is_symlink(filePath))
    {
        return;
    }
    const fs::path target = fs::weakly_canonical(filePath);
    const fs::path inside = fs::relative(target, fs::weakly_canonical(contentFolder));
    // A target beside the content folder gives a path such as "../Other/Icon.png"; an empty one
    // means that no relative path exists.
    if (inside.empty() || *inside.begin() == "..")
    {
        throw FormatError(Format("'{0}' is a link to '{1}', which is outside the content folder.",
                                 Path::GetRelativePath(contentFolder, filePath), target.string()));
    }
}

/// The listing of the content does not enter links to folders, so those are checked apart: one that leads out of the
/// content would leave it silently incomplete. One that leads to a folder inside adds nothing that is not listed.
void RequireFolderLinksInside(const std::string& contentFolder)
{
    namespace fs = std::filesystem;
    for (fs::recursive_directory_iterator entry(contentFolder), end; entry != end; ++entry)
    {
        // With an error code, is_directory answers false for a link it cannot follow instead of
        // throwing.
        std::error_code ignored;
        if (entry->is_symlink() && fs::is_directory(entry->path(), ignored))
        {
            RequireInside(contentFolder, entry->path().string());
        }
    }
}

Graph ReadAssetGraph(const std::string& contentFolder)
{
    RequireFolderLinksInside(contentFolder);
    Graph assets;
    for (const std::string& filePath : Directory::GetFiles(contentFolder, SearchOption::AllDirectories))
    {
        RequireInside(contentFolder, filePath);
        if (const std::string assetPath = Path::GetRelativePath(contentFolder, filePath); IsAsset(assetPath))
        {
            assets[assetPath] = FindReferences(filePath, assetPath);
        }
    }
    // Needs the finished graph, since a file may refer to one that is listed after it.
    for (const auto& [assetPath, references] : assets)
    {
        for (const std::string& reference : references)
        {
            if (!assets.contains(reference))
            {
                throw FormatError(Format("'{0}' refers to '{1}', which is not in the content.", assetPath, reference));
            }
        }
    }
    return assets;
}

/// "Assets/UI/Icon.png" gives "Assets_UI_Icon_png.ab".
std::string GetOwnBundleName(std::string assetPath)
{
    std::ranges::replace_if(assetPath, [](char c) { return c == '/' || c == '\\' || c == '.'; }, '_');
    return assetPath + ".ab";
}

void AddAsset(BundleInfo& bundle, const std::string& assetPath, const PackingRule& rule)
{
    // Marked raw before the test, so both cases are refused: a raw asset joining a bundle that has
    // assets, and a plain one joining a raw bundle.
    bundle.isRaw = bundle.isRaw || rule.raw;
    if (bundle.isRaw && !bundle.assets.empty())
    {
        throw FormatError(Format("'{0}' and '{1}' cannot share the raw bundle '{2}'.", bundle.assets.front(), assetPath,
                                 bundle.name));
    }
    bundle.assets.push_back(assetPath);
    for (const std::string& tag : rule.tags)
    {
        AddUnique(bundle.tags, tag);
    }
}

} // namespace

std::vector<BundleInfo> BundlePlan::Make(const std::string& contentFolder)
{
    const PackingRules packing = ReadRules(contentFolder);
    const Graph assets = ReadAssetGraph(contentFolder);

    std::map<std::string, BundleInfo> bundles;
    HashMap<std::string, std::string> bundleOfAsset;
    Graph dependencies;
    // In this order, whatever an asset refers to has been given its bundle.
    const DependencyOrder assetOrder(assets);
    for (const std::string& assetPath : assetOrder.names())
    {
        const PackingRule rule = FindRule(packing, assetPath);
        const std::string name = rule.bundle.empty() ? GetOwnBundleName(assetPath) : rule.bundle;
        bundles[name].name = PackageFiles::CheckName(name, "bundle name");
        AddAsset(bundles[name], assetPath, rule);
        bundleOfAsset.Add(assetPath, name);

        // Also makes the entry for a bundle that needs nothing; without it the bundle would be
        // absent from the graph and so from the result.
        std::vector<std::string>& needed = dependencies[name];
        for (const std::string& reference : assets.at(assetPath))
        {
            AddUnique(needed, bundleOfAsset.At(reference));
        }
        // Assets of one bundle may refer to each other. Left in, the bundle's own name would be
        // taken for a circle.
        std::erase(needed, name);
    }

    std::vector<BundleInfo> ordered;
    // Bundles can form a circle where assets do not: if a1 in A needs b1 in B, and b2 in B needs
    // a2 in A, this raises FormatError.
    const DependencyOrder bundleOrder(dependencies);
    for (const std::string& name : bundleOrder.names())
    {
        BundleInfo& bundle = ordered.emplace_back(std::move(bundles[name]));
        bundle.dependencies = dependencies[name];
        std::ranges::sort(bundle.assets); // A bundle's bytes must not depend on who refers into it.
    }
    return ordered;
}

} // namespace Engine
