#pragma once

#include "ContentSupport/TestContent.h"
#include "Engine/Scenes/SceneObject.h"

namespace TestSupport
{

/// Real packed content behind `AssetPackageInterface`, for tests of whatever loads through the framework
/// (`TEST_DEPENDS FacadeSupport`):
///
///     GameContent content;
///     content.AddTemplate("Assets/Crate.template");
///     content.Launch();
///     ...                                       // an asynchronous load now takes exactly one frame
///     EXPECT_EQ(content.CountBundlesInUse(), 0);   // every handle was released
class GameContent : public TestContent
{
public:
    /// Adds a template of one empty object, named after its file.
    void AddTemplate(std::string_view assetPath);
    /// Adds an asset, or a scene object with its descendants, as it is now; then destroys the original.
    void AddObject(std::string_view assetPath, const Engine::Ref<Engine::EngineObject>& object);

    /// Ships the content, and brings the default package up offline as the launcher does, without stepping a frame.
    Engine::Ref<Engine::ResourcePackage> Launch();

    /// Unloads all that is unused, and answers how many bundles handles still keep. Each file is its own bundle.
    static int CountBundlesInUse();
};

} // namespace TestSupport
