#pragma once

#include "RenderSystem/Runtime/Shaders/PmrShaderTime.h"

#include "Engine/Scenes/Behaviour.h"

#include <string_view>

namespace Palomir
{

/// Publishes the wrapped game time to all shaders every frame as "_wvTime", "_wvSinTime" and "_wvCosTime".
class PmrShaderMobileTimeUpdateBehavior : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view timeName = "_wvTime";
    static constexpr std::string_view sinTimeName = "_wvSinTime";
    static constexpr std::string_view cosTimeName = "_wvCosTime";

    /// True from the creation of one until its destruction.
    static inline bool s_IsUpdating = false;
    static inline int timeId = 0;
    static inline int sinTimeId = 0;
    static inline int cosTimeId = 0;
    static Ref<PmrShaderMobileTimeUpdateBehavior>& s_Singleton();

    float resetTime = PmrShaderTime::k_DefaultResetTime; ///< Seconds.

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Palomir
