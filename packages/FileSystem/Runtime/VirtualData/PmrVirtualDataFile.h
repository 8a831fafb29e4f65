#pragma once

#include "Base/IO/BinaryReader.h"
#include "Base/Reflection/Value.h"
#include "Core/Runtime/Commands/PmrRunningState.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Maths/Vector4.h"
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataValue.h"

namespace Palomir
{

/// The values of a file, pooled by kind: its records take their fields out of the pools in the order they put them in.
/// It is loaded once and read any number of times, each pass opened by `BeginRead`. A read past a pool's end raises
/// RangeError. The texts and arrays that it returns stay valid until their pool is loaded again.
class PmrVirtualDataFile : public virtual Object
{
public:
    /// Each loads one pool. A pool that is stored with no values leaves an earlier load in place.
    void ReadIntData(BinaryReader& stream);
    void ReadFloatData(BinaryReader& stream);
    void ReadLongData(BinaryReader& stream);
    void ReadStringData(BinaryReader& stream);
    void ReadIntListData(BinaryReader& stream);
    void ReadFloatListData(BinaryReader& stream);
    void ReadVector3ListData(BinaryReader& stream);

    /// Rewinds every pool.
    void BeginRead();

    int ReadInt32();
    bool ReadBoolean();
    PmrRunningState ReadPmrRunningState();
    float ReadSingle();
    std::int64_t ReadLong();
    /// Takes an index from the integers; -1 is the empty text.
    const std::string& ReadString();
    Vector3 ReadVector3();
    Vector4 ReadVector4();
    Color ReadColor();
    const std::vector<int>& ReadIntArray();
    const std::vector<float>& ReadFloatArray();
    const std::vector<Vector3>& ReadVector3Array();
    /// Null for "no curve". Every pass gets the same instances, so it must read its curves in the same order.
    std::shared_ptr<const AnimationCurve> ReadAnimationCurve();

    /// Reads one value that is tagged with its PmrDataType. The array kinds give a list of arrays, or nothing when that
    /// is empty. An unknown tag is logged and gives the integer 0.
    static Value ReadValue(BinaryReader& stream);

    PmrVirtualDataValue<int>& intData() { return m_IntData; }
    PmrVirtualDataValue<float>& floatData() { return m_FloatData; }
    PmrVirtualDataValue<std::string>& stringData() { return m_StringData; }
    PmrVirtualListDataValue<int>& intDataList() { return m_IntDataList; }
    PmrVirtualListDataValue<float>& floatDataList() { return m_FloatDataList; }
    PmrVirtualDataValue<std::int64_t>& longData() { return m_LongData; }
    PmrVirtualListDataValue<Vector3>& vector3DataList() { return m_Vector3DataList; }
    PmrVirtualAnimationCurveValue& animationCurveData() { return m_AnimationCurveData; }

private:
    PmrVirtualDataValue<int> m_IntData;
    PmrVirtualDataValue<float> m_FloatData;
    PmrVirtualDataValue<std::string> m_StringData;
    PmrVirtualListDataValue<int> m_IntDataList;
    PmrVirtualListDataValue<float> m_FloatDataList;
    PmrVirtualDataValue<std::int64_t> m_LongData;
    PmrVirtualListDataValue<Vector3> m_Vector3DataList;
    PmrVirtualAnimationCurveValue m_AnimationCurveData;
};

} // namespace Palomir
