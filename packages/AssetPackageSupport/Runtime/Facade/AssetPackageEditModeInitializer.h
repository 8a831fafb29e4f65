#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Starts the asset package with the default parameters, in a scene that is run without the launcher. It keeps
/// `targetRoot` inactive until the manifest update has ended, in whichever way.
class AssetPackageEditModeInitializer : public Behaviour
{
public:
    Ref<SceneObject> targetRoot;

protected:
    void Start() override;

private:
    Routine StartPackage();
    void OnManifestUpdated(int status, const std::string& text, const std::string& extraText);
};

} // namespace Palomir
