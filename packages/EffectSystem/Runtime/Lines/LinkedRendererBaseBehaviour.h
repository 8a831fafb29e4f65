#pragma once

#include "EffectSystem/Runtime/Movement/ILineRendererControlBehaviour.h"
#include "Engine/Maths/RandomGenerator.h"
#include "Engine/Maths/Vector2.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <vector>

namespace Palomir::EffectSystem
{

class IEffectMovementBehaviourLineRendererModule;

/// How a linked line animates its material's texture sheet.
enum class LightningBoltAnimationMode : std::int32_t
{
    None = 0,
    Random = 1,
    Loop = 2,
    PingPong = 3,
    Once = 4,
};

/// The base of beams, chains and lightning between two points. A linking movement module binds it, starts the link
/// and hands it the link's start, moving end and final end every frame; from them it places its two end transforms by
/// its own link state (growing, holding, shrinking), then draws between them and steps the texture sheet. Outside play
/// it updates itself from its end transforms. It owns neither end transform nor the movement it is bound to.
class LinkedRendererBaseBehaviour : public Behaviour, public ILineRendererControlBehaviour
{
    PMR_DESCRIBED;

public:
    /// Where row 0 of the texture sheet lies.
    enum class AnimatedTextureUVMode : std::int32_t
    {
        TopLeft = 0,
        BottomLeft = 1,
    };

    // As the linking modules see it.
    Ref<Transform> startTransform() const override { return m_StartTransform; }
    Ref<Transform> endTransform() const override { return m_EndTransfrom; }
    bool manualMode() const override { return m_ManualMode; }
    void setManualMode(bool manual) override { m_ManualMode = manual; }
    float connectSpeed() const override { return m_ConnectSpeed; }
    void setConnectSpeed(float speed) { m_ConnectSpeed = speed; }
    float disconnectSpeed() const override { return m_DisconnectSpeed; }
    void setDisconnectSpeed(float speed) { m_DisconnectSpeed = speed; }
    void Bind(const Ref<EffectMovementGenericBehaviour>& movement) override;
    void StartLink() override;
    void SetLinkState(LinkEffectState state) override { m_LinkEffectState = state; }
    void InvokeEndLinkEvent() override { m_EndLinkEvent(); }
    /// In manual mode places the ends and draws between them; answers whether it goes on.
    bool ManualUpdate(float deltaTime, Vector3 startPos, Vector3 currentPos, Vector3 endPos) override;
    /// Resets the run-time data and stops updating.
    void OnRecycle() override;

    virtual void ReleasePositions() {}
    /// Starts the sheet again and draws once from the end transforms.
    virtual void RecreateLightBolt();
    virtual void IntializeTransform() {}
    virtual void StartEffect();
    virtual void OnIntializeEffect() { OnChangeLightningBoltAnimationMode(); }
    virtual void OnUpdate(float deltaTime);
    /// The two ends moved by their offsets, in the horizontal frame facing from start to end.
    virtual void GetWorldPosition(Vector3 startPos, Vector3 endPos, Vector3& outStartPos, Vector3& outEndPos) const;
    virtual void OnUpdate_Impl(float deltaTime, Vector3 startPos, Vector3 endPos) = 0;

    void StopUpdateAndClearLineRenderer();
    void OnChangeLightningBoltAnimationMode();
    std::string ShowPositions() const;

    LinkEffectState linkState() const { return m_LinkEffectState; }
    bool isUpdating = true;
    const Ref<LineRenderer>& lineRenderer() const { return m_LineRenderer; }
    EngineEvent<>& timeoutEvent() { return m_TimeoutEvent; }
    EngineEvent<>& startLinkEvent() { return m_StartLinkEvent; }
    EngineEvent<>& endLinkEvent() { return m_EndLinkEvent; }
    bool updateError() const { return m_UpdateError; }
    LightningBoltAnimationMode currentAnimationMode() const { return m_CurrentAnimationMode; }

    int Rows = 1;
    int Columns = 1;
    LightningBoltAnimationMode AnimationMode = LightningBoltAnimationMode::None;
    float AnimationInterval = 0.033333335f; ///< Seconds per sheet frame.

protected:
    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnValidate() override;
    void Update() override;
    void LateUpdate() override;

    /// Steps the texture sheet after a draw.
    void StepSheetAnimation(float deltaTime);
    void ResetRuntimeData();

    Ref<Transform> m_StartTransform;
    Ref<Transform> m_EndTransfrom;
    Vector3 m_StartOffset;
    Vector3 m_EndOffset;
    bool m_RunInLateUpdate = true;
    EngineEvent<> m_TimeoutEvent;
    EngineEvent<> m_StartLinkEvent;
    EngineEvent<> m_EndLinkEvent;
    Ref<LineRenderer> m_LineRenderer;
    Vector4 m_MainTextureScaleOffset{1, 1, 0, 0};
    AnimatedTextureUVMode m_AnimatedTextureUVMode = AnimatedTextureUVMode::TopLeft;
    LightningBoltAnimationMode m_CurrentAnimationMode = LightningBoltAnimationMode::None;
    bool m_UseMaterialPropertyBlock = true;
    float m_AnimationTimePass = 0.0f;
    Ref<MaterialPropertyBlock> m_MainMaterialPropertyBlock;
    Vector2 size;
    std::vector<Vector2> offsets;
    int m_AnimationOffsetIndex = 0;
    int m_AnimationPingPongDirection = 1;
    float m_ConnectedDuration = -1.0f; ///< Seconds to stay connected; not positive stays.
    Ref<EffectMovementGenericBehaviour> m_RuntimeLineRendererBehaviour;
    Ref<IEffectMovementBehaviourLineRendererModule> m_RuntimeLineRendererModule;
    LinkEffectState m_LinkEffectState = LinkEffectState::Disconnected;
    float m_ConnectedTimePass = 0.0f;
    Engine::RandomGenerator RandomGenerator;
    bool m_UpdateError = false;
    bool m_ManualMode = false;
    float m_ConnectSpeed = -1.0f;    ///< Units per second; not positive is at once.
    float m_DisconnectSpeed = -1.0f; ///< Units per second; not positive is at once.
    bool m_Intialized = false;

private:
    void SelfUpdate();
    void UpdateStartAndEndPosition(Vector3 startPos, Vector3 currentPos, Vector3 endPos, float deltaTime);
    void UpdateConnected(Vector3 endPos, float deltaTime);
    void UpdateDisconnecting(Vector3 currentPos, float deltaTime);
    void RefreshSheetFromMaterial();
    void ShowCell(int index);
    void SetTextureOffset(Vector2 offset);
    void SetTextureScale(Vector2 scale);
    Ref<Material> RenderingMaterial() const;
};

/// A straight line through points spread evenly between the ends. It keeps the point count it was authored with (at
/// least 2) and gives it back at every link start.
class LinkedRendererBehaviour : public LinkedRendererBaseBehaviour
{
    PMR_DESCRIBED;

public:
    void StartLink() override;
    void ReleasePositions() override;
    void OnIntializeEffect() override;
    void OnUpdate_Impl(float deltaTime, Vector3 startPos, Vector3 endPos) override;

private:
    std::vector<Vector3> m_Positions;
    int m_PositionCount = -1;
    int m_AuthoredPositionCount = 2;
};

} // namespace Palomir::EffectSystem
