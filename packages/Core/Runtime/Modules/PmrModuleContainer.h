#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Modules/IPmrModule.h"

#include <array>
#include <vector>

namespace Palomir
{

/// Owns an actor's modules, at most one of each class, and passes the actor's calls on to them. Modules are never
/// removed. Nothing is guarded: a module's error ends the pass and reaches the caller. A module that is created
/// during a call gets that call too, unless its order places it ahead of the module that is running.
class PmrModuleContainer : public virtual Object
{
public:
    /// Takes the module in; it joins the per-frame passes after the next one. A second module of the same class raises
    /// `DuplicateKeyError` and changes nothing.
    void OnModuleCreate(const Ref<IPmrModule>& module);

    /// Finds the module of exactly that class.
    bool TryGetModule(const Type& type, Ref<IPmrModule>& module) const;

    /// Lets the waiting modules join both passes now.
    void RegisterUpdatingModules();

    void OnRespawn();
    void OnDespawn();
    void OnScriptDestroy();
    void OnBehaviourDestroy();
    void OnUpdate(float localTime, float deltaTime);
    void OnLateUpdate(float localTime, float localDeltaTime);
    void OnTimeScaleChange();

    /// What a pass keeps of one module: where to call it, and its lifeline, to see that it is still there. `m_Modules`
    /// holds every module for as long as the container lives, so an entry needs no count of its own, and a pass reads
    /// only these and the modules' own memory.
    template <class Module>
    struct PassEntry
    {
        Module* module;
        Detail::Lifeline* lifeline;
    };

    /// The entries of one pass, in order. The first few stand inside the container, beside its lifeline, so that a
    /// frame reaches an actor's modules without reading a separate allocation first; more move to the heap.
    template <class Module>
    class PassList
    {
    public:
        using Entry = PassEntry<Module>;

        PassList() { PointAtEntries(); }
        PassList(const PassList& other) : m_Size(other.m_Size), m_InPlace(other.m_InPlace), m_Spilled(other.m_Spilled)
        {
            PointAtEntries();
        }
        PassList& operator=(const PassList& other)
        {
            m_Size = other.m_Size;
            m_InPlace = other.m_InPlace;
            m_Spilled = other.m_Spilled;
            PointAtEntries();
            return *this;
        }
        ~PassList() = default;

        std::size_t size() const { return m_Size; }
        bool empty() const { return m_Size == 0; }

        const Entry* begin() const { return m_Entries; }
        const Entry* end() const { return m_Entries + m_Size; }
        Entry* begin() { return m_Entries; }
        Entry* end() { return m_Entries + m_Size; }
        const Entry& operator[](std::size_t index) const { return m_Entries[index]; }

        void push_back(const Entry& entry)
        {
            if (m_Size < m_InPlace.size())
            {
                m_InPlace[m_Size] = entry;
            }
            else
            {
                if (m_Size == m_InPlace.size())
                {
                    m_Spilled.assign(m_InPlace.begin(), m_InPlace.end());
                }
                m_Spilled.push_back(entry);
            }
            ++m_Size;
            PointAtEntries();
        }

        /// Keeps the heap's capacity for the next entries.
        void clear()
        {
            m_Spilled.clear();
            m_Size = 0;
            PointAtEntries();
        }

    private:
        void PointAtEntries() { m_Entries = m_Size <= m_InPlace.size() ? m_InPlace.data() : m_Spilled.data(); }

        // In the order a pass reads them.
        Entry* m_Entries = nullptr; ///< Either the entries in place or those on the heap.
        std::size_t m_Size = 0;
        std::array<Entry, 6> m_InPlace = {};
        std::vector<Entry> m_Spilled; ///< All the entries once there are more than fit in place.
    };

private:
    // What an update reads comes first, next to the container's lifeline.
    PassList<IPmrModuleUpdate> m_UpdateActorModules;
    std::vector<PassEntry<IPmrModuleUpdate>> m_PendedUpdateQueue;
    PassList<IPmrModuleLateUpdate> m_LateUpdateActorModules;
    std::vector<PassEntry<IPmrModuleLateUpdate>> m_PendedLateUpdateQueue;
    PassList<ITimeScaleChange> m_TimeScaleChangeModules;
    std::vector<Ref<IPmrModule>> m_Modules;
    HashMap<const Type*, Ref<IPmrModule>> m_ModuleTypeLookup;
};

} // namespace Palomir
