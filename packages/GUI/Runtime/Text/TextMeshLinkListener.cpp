/*
 * Turns a pointer click on a text into an event that carries the clicked link's id. The click
 * position is tested against the text's links through the parent canvas's camera, and a click that
 * meets no link raises nothing. A second small component logs a string with its hash.
 */
#include "GUI/Runtime/Text/TextMeshLinkListener.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

PMR_REFLECT(TextMeshLinkListener, Behaviour, IPointerClickHandler)
{
    PMR_FIELD(arg1);
    PMR_FIELD(onClick);
}

PMR_REFLECT(TextMeshSettingsExtension, Behaviour)
{
    PMR_FIELD(hashcodeVal);
}

void TextMeshLinkListener::Awake()
{
    textComponent = GetComponent<MeshText>();
}

void TextMeshLinkListener::LinkClick(Vector2 position, const Ref<Camera>& camera)
{
    if (!textComponent)
    {
        return;
    }
    const int index = textComponent->FindIntersectingLink(position, camera);
    if (index < 0)
    {
        return;
    }
    // The id is copied into a local string, so a handler that changes the text cannot alter it
    // during the call.
    const std::string linkId = textComponent->textInfo().linkInfo[index].linkId;
    onClick(arg1, linkId);
}

void TextMeshLinkListener::OnPointerClick(const PointerEvent& event)
{
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    LinkClick(event.position, canvas ? canvas->worldCamera : nullptr);
}

void TextMeshSettingsExtension::GetSimpleHashCode() const
{
    EngineLog::Error(Format("值:{0},唯一码:{1}", hashcodeVal, MeshText::GetSimpleHashCode(hashcodeVal)));
}

} // namespace Palomir
