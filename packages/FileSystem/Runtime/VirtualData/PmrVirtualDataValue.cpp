#include "FileSystem/Runtime/VirtualData/PmrVirtualDataValue.h"

#include "FileSystem/Runtime/BinaryData/StoredCurve.h"

namespace Palomir
{

std::shared_ptr<const AnimationCurve> PmrVirtualAnimationCurveData::Read(PmrVirtualDataValue<int>& ints,
                                                                         PmrVirtualDataValue<float>& floats)
{
    if (m_Loaded)
    {
        ints.SetOffset(m_IntOffset);
        floats.SetOffset(m_FloatOffset);
    }
    else
    {
        Load(ints, floats);
    }
    return m_AnimationCurve;
}

void PmrVirtualAnimationCurveData::Load(PmrVirtualDataValue<int>& ints, PmrVirtualDataValue<float>& floats)
{
    const int intStart = ints.GetOffset();
    const int floatStart = floats.GetOffset();
    const int keyCount = ints.Read();
    if (keyCount < 0 || keyCount > ints.remaining())
    {
        throw FormatError(
            Format("A curve's key count {0} does not fit the {1} integers left.", keyCount, ints.remaining()));
    }
    if (auto curve = ReadStoredCurve(keyCount, [&] { return ints.Read(); }, [&] { return floats.Read(); }))
    {
        m_AnimationCurve = std::make_shared<AnimationCurve>(std::move(*curve));
    }
    m_IntOffset = ints.GetOffset() - intStart;
    m_FloatOffset = floats.GetOffset() - floatStart;
    m_Loaded = true;
}

std::shared_ptr<const AnimationCurve> PmrVirtualAnimationCurveValue::Read(PmrVirtualDataValue<int>& ints,
                                                                          PmrVirtualDataValue<float>& floats)
{
    if (m_Index == m_AnimationCurveData.size())
    {
        m_AnimationCurveData.emplace_back();
    }
    return m_AnimationCurveData[m_Index++].Read(ints, floats);
}

} // namespace Palomir
