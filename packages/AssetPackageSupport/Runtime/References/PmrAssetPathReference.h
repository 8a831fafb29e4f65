#pragma once

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"

#include <string>

namespace Palomir
{

/// Names an asset in authored data, without loading it along with that data.
struct PmrAssetPathReference
{
    std::string assetPath;
    bool mustWaitForFinish = false; ///< Whether its user has to wait for the load before going on.
};

/// Names a template, and the node that its clone goes under.
struct PmrSceneObjectReference : PmrAssetPathReference
{
    std::string parentNodeName;
};

/// Names an asset of any package.
struct PmrPackageAssetPathReference : PmrAssetPathReference
{
    std::string packageName = AssetPackageInterface::DefaultPackage;
};

/// Names a template of any package.
struct PmrSceneObjectPackageReference : PmrSceneObjectReference
{
    std::string packageName = AssetPackageInterface::DefaultPackage;
};

} // namespace Palomir
