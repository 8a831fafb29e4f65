#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Scenes/Scene.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// Scenes, templates and assets as JSON, through the types' descriptions. docs/documents.md gives the format.
///
/// Reading is strict: an unknown type or field, a wrong value or a dangling reference raises `FormatError` naming the
/// file and the place, and leaves nothing behind.
class Documents
{
public:
    /// Gives the asset at a path that a document refers to, or an empty reference when there is none.
    using AssetResolver = Func<Ref<EngineObject>(const std::string& path)>;
    /// Gives the path of an asset that is referred to, or an empty text when it has none.
    using PathResolver = Func<std::string(const Ref<EngineObject>& asset)>;

    /// Reads an asset, or a template's root. The caller owns it, and destroys it to unload it.
    static Ref<EngineObject> ReadAsset(std::string_view text, const std::string& path,
                                       const AssetResolver& resolver = nullptr);

    /// Reads a scene and loads it; the scenes it replaces are unloaded only once all of it has been read.
    static Ref<Scene> ReadScene(std::string_view text, const std::string& path, LoadSceneMode mode,
                                const AssetResolver& resolver = nullptr);

    /// The paths that a document refers to, each once, without creating anything.
    static std::vector<std::string> FindAssetPaths(std::string_view text, const std::string& path);

    /// Writes an asset, or a scene object with its descendants. Raises `InvalidOperationError` for a reference to
    /// something that is neither inside the document nor has a path.
    static std::string WriteAsset(const Ref<EngineObject>& asset, const PathResolver& resolver = nullptr);
    static std::string WriteScene(const Scene& scene, const PathResolver& resolver = nullptr);
};

} // namespace Engine
