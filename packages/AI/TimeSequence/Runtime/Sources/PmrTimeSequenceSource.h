#pragma once

#include "AI/TimeSequence/Runtime/Sources/TimelineSource.h"
#include "Base/Reflection/Described.h"

#include <string>
#include <utility>

namespace Palomir
{

class PmrJsonConfig;

/// The base of stored sequences, which an event of the game finds by name or by id.
class PmrTimeSequenceSource : public TimelineSource
{
    PMR_DESCRIBED;

public:
    const Ref<PmrJsonConfig>& jsonConfig() const { return m_JsonConfig; }
    void setJsonConfig(Ref<PmrJsonConfig> config) { m_JsonConfig = std::move(config); }

    /// Makes the clips from their stored form.
    virtual void LoadClips() = 0;

    std::string eventName;
    int eventId = 0;

private:
    Ref<PmrJsonConfig> m_JsonConfig; ///< For the game code.
};

} // namespace Palomir
