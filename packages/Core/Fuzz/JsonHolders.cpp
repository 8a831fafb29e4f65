#include "Base/IO/Bytes.h"
#include "Core/Runtime/JsonData/PmrJsonConfigFactory.h"
#include "Core/Runtime/JsonData/PmrTreeData.h"
#include "Core/Runtime/JsonData/SerializedDictionary.h"

using namespace Palomir;

namespace
{

struct Settings : virtual Object
{
    float rate = 0.0f;
    SerializedDictionary_SS labels;
    std::vector<Ref<Settings>> nested;
};

PMR_REFLECT(Settings, Object)
{
    PMR_FIELD(rate);
    PMR_FIELD(labels);
    PMR_FIELD(nested);
}

void Prepare()
{
    EngineLog::setWritesToConsole(false);
    PmrJsonConfigFactory::Register("Library", TypeOf<Settings>());
    PmrJsonConfigFactory::Register("Engine", TypeOf<Settings>());
    PmrJsonConfigFactory::RegisterFromJsonConverter("Engine", JsonConverterType::Engine);
}

} // namespace

/// The input is a stored list of tree entries, each of which holds JSON of its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    [[maybe_unused]] static const bool isPrepared = (Prepare(), true);
    try
    {
        const auto entries = Json::Read<std::vector<Ref<PmrTreeJsonData>>>(AsText({data, size}));
        PmrTreeData<Settings>::Build(entries);
        for (const Ref<PmrTreeJsonData>& entry : entries)
        {
            entry->ToJson();
        }
    }
    catch (const Error&)
    {
        // Bad text, a bad parent and a missing entry each raise an error of their own kind.
    }
    return 0;
}
