#pragma once

#include "Core/Runtime/Expressions/ConditionEvent.h"
#include "Engine/Canvas/Text.h"
#include "GUI/Runtime/RedDots/IRedDotDataService.h"
#include "GUI/Runtime/Widgets/GUIVisibleModule.h"
#include "TextMesh/MeshText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Palomir
{

enum class RedDotType : std::int32_t
{
    Simple = 1, ///< A dot without a number.
    Number = 2, ///< A dot that writes its count above 1.
};

/// How the authoring tools propose a badge's key; nothing at run time reads it.
enum class RedDotIdGenerationMode : std::int32_t
{
    None = 0,
    Name = 1,
    ParentName = 2,
    ParentNamePrefix = 3,
};

/// The badge on a button, tab or icon that tells the player that something new waits behind it. Once the game code has
/// it listen, every `Set` of its key on the current red-dot data service shows or hides it, writes the count and fires
/// the first of its condition events that holds. It hides in its `hideType`'s way through a pooled visibility module
/// that it gives back when destroyed, and it stops listening then.
class PmrRedDot : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// An off-screen offset, for the game code.
    static constexpr Vector3 s_OutOfView3d{-10000, 0, 0};

    /// Switches the visibility when it differs from the last one set, or always when forced.
    void SetVisible(bool value, bool forceUpdate);
    /// Writes to whichever labels the badge has.
    void SetText(std::string_view text);
    /// Shows a changed count. The first count is always shown, its visibility forced, so that a badge authored visible
    /// hides at 0.
    void SetRedDotNum(std::int32_t value);
    /// Shows the count that the service holds for the key.
    void Refresh();
    /// Listens for the key on the current service; nothing without a key or when already listening.
    void ListenRedDotData();
    /// Stops listening on the service and under the key that it listened with, which the key or the current service
    /// may have changed since; nothing without a key or when not listening.
    void UnListenRedDotData();

    std::vector<ConditionEvent<std::int32_t>> m_ConditionEvent; ///< Tried in order; the first that holds fires.
    HideType hideType = HideType::scale;
    RedDotType redDotType = RedDotType::Simple;
    std::int32_t redDotNum = 0;
    Ref<Text> redDotValueText;
    Ref<MeshText> redDotValueTextMeshText;
    std::string redDotId; ///< The key in the red-dot data service.
    RedDotIdGenerationMode idGenerationMode = RedDotIdGenerationMode::None;
    std::string desc;

    bool isVisibled() const { return m_IsVisibled; }
    bool isListening() const { return static_cast<bool>(m_EventListener); }

protected:
    void OnDestroy() override;

private:
    /// The badge's ear on the service; it answers false once the badge is gone.
    class EventListener final : public IRedDotDataEventListener
    {
    public:
        explicit EventListener(const Ref<PmrRedDot>& redDot) : m_RedDotWidget(redDot) {}
        bool Refresh(std::int32_t value) override;
        Ref<Object> targetObject() const override;

    private:
        Weak<PmrRedDot> m_RedDotWidget;
    };

    /// Unregisters the listener where it was registered, and drops it.
    void StopListening();

    bool m_IsVisibled = false;
    bool m_HasShownNum = false; ///< Whether a count has been shown since the badge was made.
    Ref<GUIVisibleModule> m_GUIVisibleModule;
    Ref<EventListener> m_EventListener;
    std::string m_ListenedId;                   ///< The key the listener is registered under.
    Weak<IRedDotDataService> m_ListenedService; ///< The service it is registered with.
};

/// A serialisable record of the authoring tools; nothing at run time reads it.
struct PmrRedDotCodeGen
{
    std::string nodeName;
};

} // namespace Palomir
