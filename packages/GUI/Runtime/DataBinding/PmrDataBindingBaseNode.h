#pragma once

#include "Base/Compare.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/DataSources/PmrDataSourceBehaviour.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingGraphBehaviour.h"
#include "GUI/Runtime/DataBinding/PmrGraphBaseNode.h"

#include <string>
#include <vector>

namespace Palomir
{

/// A node that binds one key of a data source. It derives its run-time key when it starts, reads the present value and
/// listens for changes, as its flags say; a change that arrives while its graph is off marks it dirty, and the next
/// enable reads the value again. It reads the sources of its data-source component, or the global ones when it names
/// none.
class PmrDataBindingBaseNode : public PmrGraphBaseNode
{
    PMR_DESCRIBED;

public:
    /// The key in use.
    const std::string& dataId() const { return m_RuntimeDataId; }

    /// The keys that the authoring id picker offers.
    virtual const std::vector<std::string>* DisplayDataIdTreeView() const { return nullptr; }

    /// Derives the key, reads the value and listens, as the flags say.
    virtual void OnStart();
    /// After a start, reads the value again when a change arrived meanwhile.
    virtual void OnEnable();
    virtual void OnDisable() {}
    virtual void OnDestroy();
    virtual void OnInitializeData() = 0;
    virtual void ListenDataChangeEvent() = 0;
    virtual void UnListenDataChangeEvent() = 0;

    /// Subscribes to the graph's lifecycle events as the flags say.
    void OnInitializeCompleted() override;
    std::string styleClass() const override { return "node-enter"; }

    /// Reads the value when there is a run-time key.
    void InitializeData();
    /// Reads the value when there is a run-time key and a change arrived since the last read.
    void InitializeDataWhenDirty();
    void InitializeDataId();
    void RebindDataSource();

    Ref<IDataSource<int>> GetIntDataSource() const;
    Ref<IDataSource<std::int64_t>> GetLongDataSource() const;
    Ref<IDataSource<float>> GetFloatDataSource() const;
    Ref<IDataSource<std::string>> GetStringDataSource() const;

protected:
    // The flags come first, beside the graph link, so that a change reads them on one cache line; the description
    // lists the fields in their authored order.
    bool m_DataDirtyFlag = false;
    bool m_DontTriggerDataChangeEventWhenDisable = true;
    bool m_GenerateDataIdFromGraphPlayer = false;
    bool m_AutoListenDataChangeOnStart = true;
    bool m_InitializeDataOnStart = true;
    bool m_InitializeDataOnEnable = true;
    bool m_HasStarted = false;
    std::string m_DataId;
    std::string m_RuntimeDataId;
    Ref<PmrDataSourceBehaviour> m_DataSourceBehaviour;
    std::string m_Comment;

private:
    Ref<IDataSourceService> DataSourceService() const;
};

/// The binding of a value of type `T`, which is `int`, `std::int64_t`, `float` or `std::string`. Its baseline is the
/// value of the last initialisation, which changes are compared with.
template <class T>
class PmrDataBindingBaseNodeOf : public PmrDataBindingBaseNode
{
public:
    /// The node's ear on its data source. It links to the node weakly; once the node is gone it answers false and the
    /// source drops it.
    class DataEventListener : public IDataEventListener<T>
    {
    public:
        explicit DataEventListener(const Ref<PmrDataBindingBaseNodeOf>& node) : m_EngineObject(node) {}

        bool Refresh(const T& value) override
        {
            const Ref<PmrDataBindingBaseNodeOf> node = m_EngineObject.Lock();
            if (!node)
            {
                return false;
            }
            node->DataChanged(value);
            return true;
        }

        /// Never set.
        Ref<Object> targetObject() const override { return nullptr; }

    protected:
        Weak<PmrDataBindingBaseNodeOf> m_EngineObject;
    };

    virtual void DataChanged(const T& value) = 0;
    virtual void OnDataValueIncreased() = 0;
    virtual void OnDataValueDecreased() = 0;

    /// Compares the value with the baseline, and tells a rise or a fall.
    void OnAfterDataChange(const T& value)
    {
        const int order = CompareValues(value, m_CachedValue);
        if (order > 0)
        {
            OnDataValueIncreased();
        }
        else if (order < 0)
        {
            OnDataValueDecreased();
        }
    }

    const T& cachedValue() const { return m_CachedValue; }

    /// The node's typed source.
    Ref<IDataSource<T>> GetDataSource() const
    {
        if constexpr (std::is_same_v<T, int>)
        {
            return GetIntDataSource();
        }
        else if constexpr (std::is_same_v<T, std::int64_t>)
        {
            return GetLongDataSource();
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            return GetFloatDataSource();
        }
        else
        {
            return GetStringDataSource();
        }
    }

    void OnInitializeData() override
    {
        T value{};
        if (GetDataSource()->TryGetValue(m_RuntimeDataId, value))
        {
            InitializeData(value);
        }
    }

    /// Registers one listener with the node's source under the run-time key, unless there is no key or it listens.
    void ListenDataChangeEvent() override
    {
        if (m_RuntimeDataId.empty() || m_EventListener)
        {
            return;
        }
        m_EventListener = NewEventListener();
        m_ListenedSource = GetDataSource();
        m_ListenedDataId = m_RuntimeDataId;
        m_ListenedSource->Listen(m_ListenedDataId, m_EventListener);
    }

    /// Leaves the source and key that the listener was registered with, which a rebinding may have changed since.
    void UnListenDataChangeEvent() override
    {
        if (!m_EventListener)
        {
            return;
        }
        const Ref<IDataEventListener<T>> listener = std::exchange(m_EventListener, nullptr);
        const Ref<IDataSource<T>> source = std::exchange(m_ListenedSource, nullptr);
        if (source)
        {
            source->UnListen(m_ListenedDataId, listener);
        }
        m_ListenedDataId.clear();
    }

    virtual void InitializeData(const T& value) = 0;

    PMR_REFLECT_TEMPLATE(PmrDataBindingBaseNodeOf, PmrDataBindingBaseNode) {}

protected:
    /// The listener that `ListenDataChangeEvent` registers: a `DataEventListener` of this node, or of a kind of it.
    virtual Ref<IDataEventListener<T>> NewEventListener()
    {
        return New<DataEventListener>(Ref<PmrDataBindingBaseNodeOf>(this));
    }

    T m_CachedValue{}; ///< First: a change compares with it.
    Ref<IDataEventListener<T>> m_EventListener;

private:
    Ref<IDataSource<T>> m_ListenedSource;
    std::string m_ListenedDataId;
};

} // namespace Palomir
