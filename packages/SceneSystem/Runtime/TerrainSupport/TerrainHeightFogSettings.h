#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// Height fog for the terrain shaders: the keyword "_HEIGHT_FOG" and the fog's low and high heights. Switched off, it
/// writes no heights and the last ones stay.
class TerrainHeightFogSettings : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool enableHeightFog() const { return heightFog; }
    void setEnableHeightFog(bool value);
    float fogLowVal() const { return fogLow; }
    void setFogLowVal(float value);
    float fogHeightVal() const { return fogHeight; }
    void setFogHeightVal(float value);

    float fogLow = -100.0f;
    float fogHeight = 0.0f;
    bool heightFog = true;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
};

} // namespace Palomir::SceneSystem::TerrainSupport

namespace BRASK::RP
{

using namespace Engine;

/// The render pipeline's height fog: the global integer "_HEIGHT_FOG" and the fog's low and high heights. It keeps its
/// globals when it is disabled.
class FogAdditionalData : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool enableHeightFog() const { return heightFog; }
    void setEnableHeightFog(bool value);
    float fogLowVal() const { return fogLow; }
    void setFogLowVal(float value);
    float fogHeightVal() const { return fogHeight; }
    void setFogHeightVal(float value);

    float fogHeight = 1000.0f;
    float fogLow = -1000.0f;
    bool heightFog = false;

protected:
    void OnEnable() override;

private:
    void Refresh();
};

} // namespace BRASK::RP
