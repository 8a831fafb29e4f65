/*
 * Turns a count into what a badge shows. Counts arrive from the service through the listener, or
 * are pulled by a refresh, and both ways end in the same method, which drops repeats, writes the
 * label, sets the visibility and then tries the conditions. The service holds the listener, while
 * the listener holds the badge only weakly, so being registered does not keep a badge alive.
 */
#include "GUI/Runtime/RedDots/PmrRedDot.h"

#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"

#include <charconv>

namespace Palomir
{

PMR_REFLECT_ENUM(RedDotType, Simple, Number);
PMR_REFLECT_ENUM(RedDotIdGenerationMode, None, Name, ParentName, ParentNamePrefix);

PMR_REFLECT(PmrRedDot, Behaviour)
{
    PMR_FIELD(m_ConditionEvent);
    PMR_FIELD(hideType);
    PMR_FIELD(redDotType);
    PMR_FIELD(redDotNum);
    PMR_FIELD(redDotValueText);
    PMR_FIELD(redDotValueTextMeshText);
    PMR_FIELD(redDotId);
    PMR_FIELD(idGenerationMode);
    PMR_FIELD(desc);
}

PMR_REFLECT(PmrRedDotCodeGen)
{
    PMR_FIELD(nodeName);
}

void PmrRedDot::SetVisible(bool value, bool forceUpdate)
{
    if (value == m_IsVisibled && !forceUpdate)
    {
        return;
    }
    m_IsVisibled = value;
    if (!m_GUIVisibleModule)
    {
        // The hide type is read only here, when the module is first needed; changing it later does
        // not affect a module already held.
        m_GUIVisibleModule = GUIVisibleModule::Get(sceneObject(), hideType);
    }
    m_GUIVisibleModule->SetVisible(value);
}

void PmrRedDot::SetText(std::string_view text)
{
    if (redDotValueText)
    {
        redDotValueText->setText(std::string(text));
    }
    if (redDotValueTextMeshText && redDotValueTextMeshText->text() != text)
    {
        redDotValueTextMeshText->setText(std::string(text));
    }
}

void PmrRedDot::SetRedDotNum(std::int32_t value)
{
    // With an authored count of 0 and a first count of 0, the values are equal, yet the first
    // showing goes on and forces the badge hidden.
    const bool isFirst = !std::exchange(m_HasShownNum, true);
    if (value == redDotNum && !isFirst)
    {
        return;
    }
    redDotNum = value;
    const bool isVisible = value > 0;
    if (redDotType == RedDotType::Number)
    {
        // A count of 5 writes "5"; 1 and below empty the label, so a single new thing shows as a
        // bare dot.
        if (value > 1)
        {
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
            SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        }
        else
        {
            SetText({});
        }
    }
    SetVisible(isVisible, isFirst);
    for (const ConditionEvent<std::int32_t>& condition : m_ConditionEvent)
    {
        if (condition.CanExecute(redDotNum, nullptr, nullptr))
        {
            condition.onSuccess();
            break;
        }
    }
}

void PmrRedDot::Refresh()
{
    SetRedDotNum(PmrDataSourceServiceLocator::redDotDataService()->Get(redDotId));
}

void PmrRedDot::ListenRedDotData()
{
    if (redDotId.empty() || m_EventListener)
    {
        return;
    }
    const Ref<IRedDotDataService> service = PmrDataSourceServiceLocator::redDotDataService();
    m_EventListener = New<EventListener>(Ref<PmrRedDot>(this));
    // Key and service are noted beside the listener, since the public key may be edited before
    // listening stops.
    m_ListenedId = redDotId;
    m_ListenedService = service;
    service->Listen(redDotId, m_EventListener);
}

void PmrRedDot::UnListenRedDotData()
{
    if (redDotId.empty() || !m_EventListener)
    {
        return;
    }
    StopListening();
}

void PmrRedDot::StopListening()
{
    // The fields are emptied before the service is called, so the badge already counts as not
    // listening; the local reference keeps the listener for the comparison.
    const Ref<EventListener> listener = std::exchange(m_EventListener, nullptr);
    const std::string id = std::exchange(m_ListenedId, {});
    // A service that is gone holds nobody.
    if (const Ref<IRedDotDataService> service = std::exchange(m_ListenedService, nullptr).Lock())
    {
        service->UnListen(id, listener);
    }
}

void PmrRedDot::OnDestroy()
{
    // Does not go through the public method, which does nothing once the key is empty and would
    // leave the listener registered.
    if (m_EventListener)
    {
        StopListening();
    }
    GUIVisibleModule::Recycle(std::exchange(m_GUIVisibleModule, nullptr));
}

bool PmrRedDot::EventListener::Refresh(std::int32_t value)
{
    const Ref<PmrRedDot> redDot = m_RedDotWidget.Lock();
    if (!redDot)
    {
        // This answer makes the service drop the entry.
        return false;
    }
    redDot->SetRedDotNum(value);
    return true;
}

Ref<Object> PmrRedDot::EventListener::targetObject() const
{
    return m_RedDotWidget.Lock();
}

} // namespace Palomir
