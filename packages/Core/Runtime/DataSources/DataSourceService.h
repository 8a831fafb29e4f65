#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/DataSources/DataSource.h"

namespace Palomir
{

/// One data source for each type that the user interface binds to.
class IDataSourceService : public virtual Object
{
public:
    virtual Ref<IDataSource<int>> intDataSource() const = 0;
    virtual Ref<IDataSource<std::int64_t>> longDataSource() const = 0;
    virtual Ref<IDataSource<float>> floatDataSource() const = 0;
    virtual Ref<IDataSource<std::string>> stringDataSource() const = 0;
    /// Clears the four sources.
    virtual void Clear() = 0;

    /// The source of one of the four types.
    template <class T>
    Ref<IDataSource<T>> GetDataSource() const
    {
        if constexpr (std::is_same_v<T, int>)
        {
            return intDataSource();
        }
        else if constexpr (std::is_same_v<T, std::int64_t>)
        {
            return longDataSource();
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            return floatDataSource();
        }
        else
        {
            return stringDataSource();
        }
    }
};

class DefaultDataSourceService : public IDataSourceService
{
public:
    Ref<IDataSource<int>> intDataSource() const override { return m_IntDataSource; }
    Ref<IDataSource<std::int64_t>> longDataSource() const override { return m_LongDataSource; }
    Ref<IDataSource<float>> floatDataSource() const override { return m_FloatDataSource; }
    Ref<IDataSource<std::string>> stringDataSource() const override { return m_StringDataSource; }
    void Clear() override;

    /// `Set` on the source of the value's type.
    void SetData(std::string_view key, int value, bool forceSendEvt = false);
    void SetData(std::string_view key, std::int64_t value, bool forceSendEvt = false);
    void SetData(std::string_view key, float value, bool forceSendEvt = false);
    void SetData(std::string_view key, const std::string& value, bool forceSendEvt = false);

    /// Records the type that a key was first checked with. A different type later is not reported.
    void CheckType(const std::string& key, int value);
    void CheckType(const std::string& key, std::int64_t value);
    void CheckType(const std::string& key, float value);
    void CheckType(const std::string& key, const std::string& value);

private:
    Ref<IDataSource<int>> m_IntDataSource = New<DefaultDataSource<int>>();
    Ref<IDataSource<std::int64_t>> m_LongDataSource = New<DefaultDataSource<std::int64_t>>();
    Ref<IDataSource<float>> m_FloatDataSource = New<DefaultDataSource<float>>();
    Ref<IDataSource<std::string>> m_StringDataSource = New<DefaultDataSource<std::string>>();
    HashMap<std::string, const std::type_info*> m_TypeCheck;
};

} // namespace Palomir
