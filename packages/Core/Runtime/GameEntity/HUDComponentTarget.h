#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector3.h"

namespace Palomir
{

/// What a head-up display hovers over: an actor, or a fixed place.
class IHUDComponentTarget : public virtual Object
{
public:
    /// Where the display goes, in world space.
    virtual Vector3 BillBoardPosition() const = 0;

    /// The squared distances to the camera and to the main player.
    virtual float distance2CameraSQ() const = 0;
    virtual float distance2PlayerSQ() const = 0;

    virtual int effectQualityLevel() const = 0;
};

/// A part of a head-up display; the game code implements it.
class IHUDComponent : public virtual Object
{
public:
    virtual void SetTarget(const Ref<IHUDComponentTarget>& target) = 0;
};

/// A target that says whatever its owner set last. The three numbers are -1 until then.
class FixedHUDComponentTarget : public IHUDComponentTarget
{
public:
    Vector3 BillBoardPosition() const override { return m_BillBoardPosition; }
    void setBillBoardPosition(Vector3 position) { m_BillBoardPosition = position; }

    float distance2CameraSQ() const override { return m_Distance2CameraSQ; }
    void setDistance2CameraSQ(float squaredDistance) { m_Distance2CameraSQ = squaredDistance; }

    float distance2PlayerSQ() const override { return m_Distance2PlayerSQ; }
    void setDistance2PlayerSQ(float squaredDistance) { m_Distance2PlayerSQ = squaredDistance; }

    int effectQualityLevel() const override { return m_EffectQualityLevel; }
    void setEffectQualityLevel(int level) { m_EffectQualityLevel = level; }

private:
    Vector3 m_BillBoardPosition;
    float m_Distance2CameraSQ = -1.0f;
    float m_Distance2PlayerSQ = -1.0f;
    int m_EffectQualityLevel = -1;
};

/// A fixed place for a display on the screen.
class PmrHUD2DComponentTarget : public FixedHUDComponentTarget
{
};

/// A fixed place for a display in the world.
class PmrHUD3DComponentTarget : public FixedHUDComponentTarget
{
};

} // namespace Palomir
