#pragma once

#include "Core/Runtime/Clocks/IPmrTime.h"

namespace Palomir
{

/// The engine's game time. Writes to its scale are ignored.
class PmrReadonlyEngineTime : public IPmrTime
{
public:
    float timeScale() const override;
    void setTimeScale(float scale) override {}
    float deltaTime() const override;
    float time() const override;
};

/// The same with the smoothed frame delta.
class PmrReadonlySmoothEngineTime : public PmrReadonlyEngineTime
{
public:
    float deltaTime() const override;
};

/// A pooled clock with its own scale, moved by its owner from `Get` to `Recycle`.
class PmrTime : public IPmrTime
{
public:
    /// At time 0, with scale 1.
    static Ref<PmrTime> Get();

    float timeScale() const override { return m_TimeScale; }
    void setTimeScale(float scale) override { m_TimeScale = scale; }
    /// Follows a change of the scale at once, before the next `Update`.
    float deltaTime() const override { return m_DeltaTime * m_TimeScale; }
    float time() const override { return m_Time; }

    void Update(float inputDeltaTime);
    /// Resets the scale too.
    void Reset();
    void Recycle();

private:
    float m_DeltaTime = 0.0f; ///< Before scaling.
    float m_Time = 0.0f;
    float m_TimeScale = 1.0f;
};

} // namespace Palomir
