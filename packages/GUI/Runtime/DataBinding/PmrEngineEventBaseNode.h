#pragma once

#include "Engine/Objects/EngineEvent.h"
#include "GUI/Runtime/DataBinding/PmrDataNodePorts.h"

namespace Palomir
{

/// The base of the nodes that hand what reaches them to a designer-bound event.
class PmrEngineEventBaseNode : public PmrGraphBaseNode
{
    PMR_DESCRIBED;

public:
    std::string styleClass() const override { return "node-event"; }
    std::string menuPath() const { return "引擎事件(EngineEvent)/" + title(); }
    /// Flips the playing flag, for authoring.
    void TogglePlaying() { setPlaying(!playing()); }
};

/// Invokes its event with each value that reaches it.
template <class T>
class PmrEngineEventBaseNodeOf : public PmrEngineEventBaseNode, public IDataValueTargetNode<T>
{
public:
    EngineEvent<T> onEnterEvent;
    PmrDataNodePortInputOf<T> enterPort{"enterPort"};

    std::string title() const override { return std::string("EngineEvent<") + ReadableTypeName<T>() + ">"; }
    void SetValue(const T& value) override { onEnterEvent(value); }

    PMR_REFLECT_TEMPLATE(PmrEngineEventBaseNodeOf, PmrEngineEventBaseNode, IDataValueTargetNode<T>)
    {
        PMR_FIELD(onEnterEvent);
        PMR_FIELD(enterPort);
    }
};

class EngineEventIntNode : public PmrEngineEventBaseNodeOf<int>
{
    PMR_DESCRIBED;
};

class EngineEventFloatNode : public PmrEngineEventBaseNodeOf<float>
{
    PMR_DESCRIBED;
};

class EngineEventStringNode : public PmrEngineEventBaseNodeOf<std::string>
{
    PMR_DESCRIBED;
};

} // namespace Palomir
