#pragma once

#include "Engine/Objects/Asset.h"

namespace Palomir
{

class RigMapCameraDampingCurveAsset;

/// How far a pose, such as riding or sitting, moves the things that depend on an actor's height.
class PoseHeightOffsetAsset : public SettingsAsset
{
public:
    float billboardOffset = 0.0f;
    float NPCBillboardOffset = 0.0f;
    float cameraDistanceOffset = 0.0f;
    float cameraFrameYOffset = 0.0f;
    float footHeight = 0.0f;
    Ref<RigMapCameraDampingCurveAsset> cameraDampConfig; ///< How the map camera eases into the pose.
};

} // namespace Palomir
