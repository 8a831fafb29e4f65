#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/SharedVariable.h"
#include "Base/IO/BinaryWriter.h"
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFile.h"

namespace Palomir::AI::BehaviorTree
{

/// The value pools of one tree file (docs/behaviour-trees.md), from which its nodes take their fields in order.
class RootActionData : public PmrVirtualDataFile
{
public:
    /// Loads the seven pools.
    void ReadAction(BinaryReader& reader);
    /// Stores them. Raises `OverflowError` for a pool or an array of more than 65,535 values.
    void WriteAction(BinaryWriter& writer);

    int ReadTypeID() { return ReadInt32(); }
    const std::string& ReadJsonString() { return ReadString(); }
    std::int64_t ReadLocalID() { return ReadLong(); }
    int ReadChildCount() { return ReadInt32(); }

    /// Takes the fields from their pools, left to right. Raises `RangeError` past a pool's end.
    template <class... Fields>
    void Read(Fields&... fields)
    {
        (ReadField(fields), ...);
    }

    /// Appends the fields to their pools, as `Read` expects them.
    template <class... Fields>
    void Write(const Fields&... fields)
    {
        (WriteField(fields), ...);
    }

private:
    void ReadField(int& field) { field = ReadInt32(); }
    void ReadField(bool& field) { field = ReadBoolean(); }
    void ReadField(PmrRunningState& field) { field = ReadPmrRunningState(); }
    void ReadField(float& field) { field = ReadSingle(); }
    void ReadField(std::int64_t& field) { field = ReadLong(); }
    void ReadField(std::string& field) { field = ReadString(); }
    void ReadField(Vector3& field) { field = ReadVector3(); }
    void ReadField(Vector4& field) { field = ReadVector4(); }
    void ReadField(std::vector<int>& field) { field = ReadIntArray(); }
    void ReadField(std::vector<float>& field) { field = ReadFloatArray(); }
    void ReadField(std::vector<Vector3>& field) { field = ReadVector3Array(); }
    /// The pools hold no scene objects: of such a shared field only the id is stored.
    void ReadField(Ref<SceneObject>& field) { field = nullptr; }

    template <class T>
    void ReadField(SharedValue<T>& field)
    {
        int id = 0;
        T value = T();
        Read(id, value);
        field.SetSharedValue(id, value);
    }

    void WriteField(int field) { intData().dataValue.push_back(field); }
    void WriteField(bool field) { WriteField(static_cast<int>(field)); }
    void WriteField(PmrRunningState field) { WriteField(static_cast<int>(field)); }
    void WriteField(float field) { floatData().dataValue.push_back(field); }
    void WriteField(std::int64_t field) { longData().dataValue.push_back(field); }
    void WriteField(const std::string& field);
    void WriteField(const char* field) { WriteField(std::string(field)); }
    void WriteField(const Vector3& field) { Write(field.x, field.y, field.z); }
    void WriteField(const Vector4& field) { Write(field.x, field.y, field.z, field.w); }
    void WriteField(const std::vector<int>& field) { intDataList().dataValue.push_back(field); }
    void WriteField(const std::vector<float>& field) { floatDataList().dataValue.push_back(field); }
    void WriteField(const std::vector<Vector3>& field) { vector3DataList().dataValue.push_back(field); }
    void WriteField(const Ref<SceneObject>& field) {}

    template <class T>
    void WriteField(const SharedValue<T>& field)
    {
        Write(field.variableID(), field.localValue());
    }
};

} // namespace Palomir::AI::BehaviorTree
