/*
 * Shows and hides the pieces of a cloud mask by id. `OnInit` builds the map from id to piece out
 * of the child names, and the state and range methods find their piece there through `FindPiece`,
 * so they do nothing until it has run. State changes act on the piece's own object, while the
 * range methods act on its children, so the two are switched independently.
 */
#include "SceneSystem/Runtime/Behaviour/CloudMaskGenerator.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Base/Text/Parse.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Globals/PmrGlobals.h"
#include "Core/Runtime/Maths/PmrMath.h"
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Runtime/Manager/IEffectManager.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

PMR_REFLECT_ENUM(CloudState, eLock, eUnLock);

PMR_REFLECT(CloudMaskGenerator, Behaviour)
{
    PMR_FIELD(WorldId);
    PMR_FIELD(m_Center);
}

namespace
{

Weak<CloudMaskGenerator>& s_Instance()
{
    // Held weakly, so this reference does not keep a destroyed mask alive.
    return Immortal<Weak<CloudMaskGenerator>, CloudMaskGenerator>();
}

} // namespace

Ref<CloudMaskGenerator> CloudMaskGenerator::instance()
{
    return s_Instance().Lock();
}

void CloudMaskGenerator::Awake()
{
    s_Instance() = Weak(this);
}

void CloudMaskGenerator::Start()
{
    CollectSubFogs();
}

void CloudMaskGenerator::CollectSubFogs()
{
    subFogs = transform()->children();
    // A flag of its own, as an empty list could also mean a mask without children. `Start`
    // collects again even when `OnInit` already has, but leaves the keys alone.
    m_HasSubFogs = true;
}

void CloudMaskGenerator::OnInit(std::int32_t worldId)
{
    if (!m_HasSubFogs)
    {
        CollectSubFogs();
    }
    WorldId = worldId;
    // Without this, a second call would meet its own earlier keys or keep those of another world.
    m_SubMaskMap.clear();
    for (const Ref<Transform>& piece : subFogs)
    {
        if (!piece)
        {
            continue;
        }
        const std::string& name = piece->name();
        const std::size_t underscore = name.rfind('_');
        // The last underscore counts, so "Cloud_a_7" is piece 7, while "_7" is passed over.
        if (underscore == std::string::npos || underscore == 0)
        {
            continue;
        }
        const auto number = Parse<std::int32_t>(std::string_view(name).substr(underscore + 1));
        // The digits are joined, not added. World 1 with piece 12 and world 11 with piece 2 both
        // give 112, which is no clash because the map holds one world at a time.
        const auto key = Parse<std::int32_t>(Format("{0}{1}", worldId, number));
        m_SubMaskMap.Add(key, piece);
    }
}

Ref<Transform> CloudMaskGenerator::FindPiece(std::int32_t id) const
{
    const Ref<Transform>* piece = m_SubMaskMap.Find(id);
    return piece != nullptr ? *piece : nullptr;
}

void CloudMaskGenerator::SetState(const OrderedMap<std::int32_t, CloudState>& stateMap)
{
    for (const auto& [id, state] : stateMap)
    {
        SetSubState(id, state);
    }
}

void CloudMaskGenerator::SetSubState(std::int32_t id, CloudState subState)
{
    if (const Ref<Transform> piece = FindPiece(id))
    {
        piece->sceneObject()->SetActive(subState == CloudState::eLock);
    }
}

void CloudMaskGenerator::ChangeSubState(std::int32_t id, CloudState subState,
                                        const Ref<EffectSystem::IPmrPlayEffectParameter>& parameter)
{
    // The state comes first and applies even if no effect can be played. Hiding the piece does not
    // remove its children, so their positions can still be read below.
    SetSubState(id, subState);
    if (subState != CloudState::eUnLock)
    {
        return;
    }
    const Ref<Transform> piece = FindPiece(id);
    if (!piece)
    {
        return;
    }
    const Ref<Camera> camera = PmrGameFrame::mainMapCamera();
    const std::vector<Ref<Transform>> children = piece->children();
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        const Vector3 position = children[i]->position();
        if (!PmrGlobals::InScreen(camera, position))
        {
            continue;
        }
        const Ref<EffectSystem::IEffectManager> manager = EffectSystem::EffectSystemLocator::effectManager();
        Ref<EffectSystem::EffectObject> effect;
        // A refused play leaves no effect, and one that ended within the call has its holder back in the pool.
        if (manager->PlayEffect(effect, parameter) && effect && manager->ContainsEffect(effect->handle()))
        {
            effect->cachedTransform()->setPosition(position);
        }
        ++i;
    }
}

void CloudMaskGenerator::HideRangeCloud(std::int32_t id, Vector3 centerPos, float range)
{
    const Ref<Transform> piece = FindPiece(id);
    if (!piece)
    {
        return;
    }
    // Walks a list of its own, so the loop holds even if switching a child changes the piece's
    // children.
    for (const Ref<Transform>& child : std::vector(piece->children()))
    {
        // Compares squares, which saves a root: offsets of 3 and 4 give 25, just within a range of
        // 5.
        if (PmrMath::DistanceXZSqr(child->position(), centerPos) <= range * range)
        {
            child->sceneObject()->SetActive(false);
        }
    }
}

void CloudMaskGenerator::RestoreRangeCloud(std::int32_t id)
{
    const Ref<Transform> piece = FindPiece(id);
    if (!piece)
    {
        return;
    }
    for (const Ref<Transform>& child : std::vector(piece->children()))
    {
        // Looks at the child's own switch, not at whether it shows. The piece itself is left as it
        // is, so the children of an unlocked piece stay out of sight.
        if (!child->sceneObject()->activeSelf())
        {
            child->sceneObject()->SetActive(true);
        }
    }
}

} // namespace Palomir
