/*
 * Keeps people by `guid` in the base's table and files a copy of each in a sub-list for its job.
 * Adding and removing go through both.
 */
#pragma once

#include "Base/Collections/HashMap.h"
#include "DataStructure/Runtime/Tables/Person.h"
#include "DataStructure/Runtime/Tables/PmrDataLookup.h"
#include "DataStructure/Runtime/Tables/PmrDataLookupList.h"

namespace Palomir
{

/// A table as a game would write it: people by id, with an index by job.
class PersonTable : public PmrDataLookup<int, Person>
{
public:
    using SubList = PmrDataLookupList<Person>;

    /// One person for each level, with ids from 0 and jobs 0 and 1 by turns.
    static Ref<PersonTable> WithLevels(const std::vector<int>& levels)
    {
        auto table = New<PersonTable>();
        for (int i = 0; i < CountOf(levels); ++i)
        {
            // Levels {5, 7, 9} give ids 0, 1, 2 and jobs 0, 1, 0.
            table->Add({.guid = i, .level = levels[i], .job = i % 2});
        }
        return table;
    }

    // Empty until someone with that job is added; after that the sub-list stays, even with nobody
    // in it.
    Ref<SubList> WithJob(int job) const { return GetDataFrom(m_ByJob, job); }

protected:
    void OnAdd(const Person& person) override
    {
        // The table goes first: if this raises, the index is still untouched.
        m_Database.Add(person.guid, person);
        AddToSecondaryList(person);
    }

    // `Remove` looks up the stored record, so a person who moves from job 1 to job 0 leaves
    // sub-list 1 before joining 0. An unknown `guid` is simply added.
    void OnReplace(const Person& person) override { Remove(person.guid)->Add(person); }
    void OnUpdate(const RecordAction& onUpdate, const Person& person) override { onUpdate(person); }
    void RemoveFromSecondaryList(const Person& person) override { RemoveDataFrom(m_ByJob, person.job, person); }

    void AddToSecondaryList(const Person& person) override
    {
        // The sub-list holds the table weakly, so the two do not keep each other alive.
        AddDataTo(m_ByJob, person.job, person, [&] { return New<SubList>(this); });
    }

private:
    HashMap<int, Ref<SubList>> m_ByJob;
};

inline int ByLevel(const Person& a, const Person& b)
{
    return a.level - b.level;
}

inline int CompareLevel(int level, const Person& person)
{
    return level - person.level;
}

/// "1 2 3".
inline std::string Levels(const std::vector<Person>& people)
{
    return Join(" ", people | std::views::transform(&Person::level));
}

} // namespace Palomir
