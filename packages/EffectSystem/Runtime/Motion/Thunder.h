#pragma once

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Engine
{
class Material;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// A lightning flash over the whole scene: while enabled it turns the global keyword "LIGHTNING_ON" on and drives the
/// global light colour "_GlobalDiffLightColor" from its curve over engine time since it opened.
class Thunder : public Behaviour
{
    PMR_DESCRIBED;

public:
    void Open();
    void Close();

    Vector4 DiffuseDir;
    Color DiffuseColor{0, 0, 0, 1};
    AnimationCurve lightningCurve;
    bool IsOpenThunder = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float m_StartTime = 0.0f;
};

/// A list of materials that content keeps together; it does nothing itself.
class MaterialGroup : public Behaviour
{
    PMR_DESCRIBED;

public:
    std::vector<Ref<Material>> MaterialArray;
};

} // namespace Palomir::EffectSystem
