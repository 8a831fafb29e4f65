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
    ///
    /// Where the entries are follows from the count alone: a pass can load the entries in place together with the
    /// count, instead of waiting for a pointer to them, which in a frame of many actors costs a cache miss an actor.
    template <class Module>
    class PassList
    {
    public:
        using Entry = PassEntry<Module>;

        std::size_t size() const { return m_Size; }
        bool empty() const { return m_Size == 0; }

        const Entry* begin() const { return data(); }
        const Entry* end() const { return data() + m_Size; }
        Entry* begin() { return data(); }
        Entry* end() { return data() + m_Size; }
        const Entry& operator[](std::size_t index) const { return data()[index]; }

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
        }

        /// Keeps the heap's capacity for the next entries.
        void clear()
        {
            m_Spilled.clear();
            m_Size = 0;
        }

    private:
        bool isInPlace() const { return m_Size <= m_InPlace.size(); }
        const Entry* data() const { return isInPlace() ? m_InPlace.data() : m_Spilled.data(); }
        Entry* data() { return isInPlace() ? m_InPlace.data() : m_Spilled.data(); }

        // In the order a pass reads them.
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
