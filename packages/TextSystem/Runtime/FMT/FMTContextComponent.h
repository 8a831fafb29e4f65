#pragma once

#include "Base/Objects/Ref.h"
#include "TextMesh/MeshText.h"

#include <string>
#include <string_view>

namespace Palomir
{

class FMTParser;
class FMTUserContext;

/// A text that property functions may set, now or later.
class IFMTContextTextComponent : public virtual Object
{
public:
    virtual Ref<FMTParser> currentFMT() const = 0;
    virtual void setCurrentFMT(Ref<FMTParser> parser) = 0;
    virtual void SetText(std::string_view text) = 0;
    /// After `delay` seconds of game time.
    virtual void SetText(float delay, std::string text) = 0;
    virtual void SetTextFromConfig(float delay, int textType, int textID) = 0;
};

/// A sound hook of the game code.
class IFMTContextSoundComponent : public virtual Object
{
public:
    virtual void PlaySound(float delay, int type, int id) = 0;
};

/// An animation hook of the game code.
class IFMTContextActorComponent : public virtual Object
{
public:
    virtual void PlayAnimation(float delay, int type, int id) = 0;
};

/// The hooks that property functions may use, in one bundle.
struct FMTContextComponent
{
    Ref<IFMTContextTextComponent> text;
    Ref<IFMTContextSoundComponent> sound;
    Ref<IFMTContextActorComponent> actor;
};

/// Formats texts onto a text-mesh text component through a token parser.
class FMTContextTextComponentWrap : public IFMTContextTextComponent
{
public:
    Ref<FMTParser> currentFMT() const override { return m_CurrentFMT; }
    void setCurrentFMT(Ref<FMTParser> parser) override { m_CurrentFMT = std::move(parser); }
    /// The token pass of the text, with this wrap's user context, becomes the component's text.
    void SetText(std::string_view text) override;
    /// The same after `delay` seconds of game time, through a routine on the target component: the wrap is kept until
    /// then, and nothing is written once the component's object was deactivated or the component destroyed. On an
    /// inactive object the routine does not start, and the engine logs that.
    void SetText(float delay, std::string text) override;
    /// Texts from configuration are the game code's; this does nothing.
    void SetTextFromConfig(float delay, int textType, int textID) override {}

    Ref<MeshText> targetText;
    Ref<FMTUserContext> context;

private:
    Ref<FMTParser> m_CurrentFMT;
};

} // namespace Palomir
