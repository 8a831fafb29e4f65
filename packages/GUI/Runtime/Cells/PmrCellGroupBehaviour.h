#pragma once

#include "Base/Errors.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Palomir
{

/// The script of a list cell, of the game code. A cell script type has a constructor without arguments.
class IPmrCellWidgetScript : public virtual IPmrWidgetScript
{
};

/// A cell script that the list form of `RefreshAllCell` fills with its data item.
class IPmrCellWidgetItemRefresh : public virtual IPmrCellWidgetScript
{
public:
    virtual void RefreshItem(const Ref<Object>& item) = 0;
};

/// A group of identical list cells, authored as a list whose first cell is also the template of more.
class PmrCellGroupBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    const std::vector<Ref<PmrCellWidgetBehaviour>>& cells() const { return m_cellAry; }

    bool NeedAutoCreateChildCode = false; ///< For the authoring tools.

protected:
    std::vector<Ref<PmrCellWidgetBehaviour>> m_cellAry;
};

/// Gives every cell of its group a game-code script, clones the first cell when the data outgrows the cells, hides the
/// cells that have no data and refreshes the others. Cells are never destroyed, only hidden and reused. Script i
/// belongs to cell i.
class PmrCellGroupScriptProviderBehaviour : public PmrCellGroupBehaviour
{
    PMR_DESCRIBED;

public:
    /// Binds a new script to every cell.
    template <class T>
    void InitAllCell()
    {
        dataCount = static_cast<int>(m_cellAry.size());
        for (std::size_t i = 0; i < m_cellAry.size(); ++i)
        {
            AddCellByIndex<T>(static_cast<int>(i));
        }
    }

    /// Clones the first cell until there are `count` cells, then binds scripts to the cells without one.
    template <class T>
    void InitAllCell(int count)
    {
        dataCount = count;
        while (std::ssize(m_cellAry) < count)
        {
            m_cellAry.push_back(CloneFirstCell());
        }
        for (std::size_t i = m_CellScriptAny.size(); i < m_cellAry.size(); ++i)
        {
            AddCellByIndex<T>(static_cast<int>(i));
        }
    }

    template <class T>
    void AddCellByIndex(int index)
    {
        m_CellScriptAny.push_back(BindCellScript<T>(CellAt(index)));
    }

    template <class T>
    Ref<T> BindCellScript(const Ref<PmrCellWidgetBehaviour>& cell)
    {
        const Ref<T> script = New<T>();
        script->Bind(cell);
        return script;
    }

    /// None beyond the scripts; a script that is no `T` raises `CastError`.
    template <class T>
    Ref<T> GetCell(int index) const
    {
        if (index < 0 || index >= Count())
        {
            return nullptr;
        }
        return m_CellScriptAny[static_cast<std::size_t>(index)].template Cast<T>();
    }

    /// Grows the list by one cell when the index is the number of cells, then activates the cell.
    template <class T>
    Ref<T> GetOrCreateCell(int index)
    {
        if (index >= std::ssize(m_cellAry))
        {
            m_cellAry.push_back(CloneFirstCell());
            m_CellScriptAny.push_back(BindCellScript<T>(m_cellAry.back()));
        }
        SetCellActive(index, true);
        return GetCell<T>(index);
    }

    void SetCellActive(int index, bool active);
    void SetAllCellActive(bool active);
    /// Cells 0 to `index` take the flag, the rest its opposite.
    void SetCellActiveBySubIndex(bool isActive, int index);

    int Count() const { return static_cast<int>(m_CellScriptAny.size()); }
    int getCellCount() const { return Count(); }
    int DataCount() const { return dataCount; }
    Ref<IPmrCellWidgetScript> operator[](int index) const { return GetCell<IPmrCellWidgetScript>(index); }

    /// Each visible cell's `RefreshItem` gets its item.
    template <class T, class D>
    void RefreshAllCell(const std::vector<Ref<D>>& items)
    {
        RefreshEach<T>(static_cast<int>(items.size()), [&](int i, const Ref<T>& cell) {
            cell.template Cast<IPmrCellWidgetItemRefresh>()->RefreshItem(items[static_cast<std::size_t>(i)]);
        });
    }

    /// The action fills each visible cell.
    template <class T>
    void RefreshAllCell(int count, const Action<int, Ref<T>>& action)
    {
        if (!action)
        {
            throw ArgumentError("RefreshAllCell needs an action");
        }
        RefreshEach<T>(count, [&](int i, const Ref<T>& cell) { action(i, cell); });
    }

    /// The output list receives the visible cells in order.
    template <class T>
    void RefreshAllCell(int count, std::vector<Ref<T>>& cells)
    {
        dataCount = count;
        cells.clear();
        const int scripts = Count();
        if (count == std::ssize(m_cellAry))
        {
            for (int i = 0; i < count; ++i)
            {
                cells.push_back(GetOrCreateCell<T>(i));
            }
            return;
        }
        for (int i = 0; i < std::max(count, scripts); ++i)
        {
            if (i < scripts)
            {
                SetCellActive(i, i < count);
                if (i < count)
                {
                    cells.push_back(GetCell<T>(i));
                }
            }
            else
            {
                cells.push_back(GetOrCreateCell<T>(i));
            }
        }
    }

private:
    template <class T, class Act>
    void RefreshEach(int count, const Act& act)
    {
        dataCount = count;
        const int scripts = Count();
        if (count == std::ssize(m_cellAry))
        {
            for (int i = 0; i < count; ++i)
            {
                act(i, GetOrCreateCell<T>(i));
            }
            return;
        }
        for (int i = 0; i < std::max(count, scripts); ++i)
        {
            const Ref<T> cell = i < scripts ? GetCell<T>(i) : GetOrCreateCell<T>(i);
            SetCellActive(i, i < count);
            if (i < count)
            {
                act(i, cell);
            }
        }
    }

    /// Raises `RangeError` outside the cells.
    const Ref<PmrCellWidgetBehaviour>& CellAt(int index) const;
    /// A copy of cell 0 under its parent, keeping its local placement.
    Ref<PmrCellWidgetBehaviour> CloneFirstCell() const;

    std::vector<Ref<IPmrCellWidgetScript>> m_CellScriptAny;
    int dataCount = 0;
};

} // namespace Palomir
