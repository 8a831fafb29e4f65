#include "BenchmarkSupport/Compare.h"
#include "Engine/Log/EngineLog.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"
#include "TestSupport/TemporaryFolder.h"

namespace Palomir
{
namespace
{

template <int Count>
void WriteDistinctTexts(benchmark::State& state)
{
    EngineLog::setWritesToConsole(false);
    const TestSupport::TemporaryFolder folder;
    std::vector<std::string> texts;
    for (int index = 0; index < Count; ++index)
    {
        texts.push_back(Format("Assets/Icons/item_{0:D6}", index));
    }
    for (auto _ : state)
    {
        const auto file = New<PmrBinaryDataFileWritter>(folder.PathOf("texts.bytes"));
        file->Write(texts);
        file->Close();
    }
}

PMR_COMPARE("DataFile/TenTimesTheTexts", WriteDistinctTexts<100'000>, WriteDistinctTexts<10'000>, {.maxRatio = 15});

} // namespace
} // namespace Palomir
