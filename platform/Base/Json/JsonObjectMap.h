#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine
{

/// The object type of `JsonTree`: members in the order they came, found through a hash index, so that reading an
/// object of many members takes linear time. The tree reaches it only through the operations below, which keep the
/// index in step; the list itself is that of the tree's own ordered map, so iteration, comparison and writing are as
/// they were. The tree's comparison and allocator are not used. The list's own ways of adding and removing members stay
/// hidden, since they would pass the index by.
template <class Key, class T, class... Unused>
class JsonObjectMap : private std::vector<std::pair<const Key, T>>
{
public:
    using Container = std::vector<std::pair<const Key, T>>;
    using key_type = Key;
    using mapped_type = T;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    /// Not transparent, so the tree looks members up by their full key type.
    using key_compare = std::equal_to<Key>;

    using allocator_type = typename Container::allocator_type;
    using difference_type = typename Container::difference_type;
    using reference = typename Container::reference;
    using const_reference = typename Container::const_reference;
    using pointer = typename Container::pointer;
    using const_pointer = typename Container::const_pointer;
    using reverse_iterator = typename Container::reverse_iterator;
    using const_reverse_iterator = typename Container::const_reverse_iterator;

    using Container::begin;
    using Container::cbegin;
    using Container::cend;
    using Container::crbegin;
    using Container::crend;
    using Container::empty;
    using Container::end;
    using Container::get_allocator;
    using Container::max_size;
    using Container::rbegin;
    using Container::rend;
    using Container::size;

    JsonObjectMap() = default;

    template <class InputIterator>
    JsonObjectMap(InputIterator first, InputIterator last)
    {
        insert(first, last);
    }

    JsonObjectMap(std::initializer_list<value_type> members) : JsonObjectMap(members.begin(), members.end()) {}

    /// Keeps the member that is there already, as the tree's own map does.
    std::pair<iterator, bool> emplace(const key_type& key, T&& value)
    {
        const auto [slot, isNew] = m_Index.try_emplace(key, this->size());
        if (!isNew)
        {
            return {this->begin() + static_cast<std::ptrdiff_t>(slot->second), false};
        }
        try
        {
            Container::emplace_back(key, std::forward<T>(value));
        }
        catch (...)
        {
            m_Index.erase(key);
            throw;
        }
        return {std::prev(this->end()), true};
    }

    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    const T& operator[](const key_type& key) const { return at(key); }

    T& at(const key_type& key) { return const_cast<T&>(std::as_const(*this).at(key)); }

    const T& at(const key_type& key) const
    {
        const const_iterator member = find(key);
        if (member == this->end())
        {
            throw std::out_of_range("key not found");
        }
        return member->second;
    }

    size_type erase(const key_type& key)
    {
        const iterator member = find(key);
        if (member == this->end())
        {
            return 0;
        }
        erase(member);
        return 1;
    }

    iterator erase(iterator position) { return erase(position, std::next(position)); }

    /// Moves the members behind the range forward, since a key cannot be assigned.
    iterator erase(iterator first, iterator last)
    {
        const std::ptrdiff_t offset = std::distance(this->begin(), first);
        const std::ptrdiff_t count = std::distance(first, last);
        if (count == 0)
        {
            return first;
        }
        for (iterator member = first; member != last; ++member)
        {
            m_Index.erase(member->first);
        }
        for (iterator member = first; std::next(member, count) != this->end(); ++member)
        {
            member->~value_type();
            new (&*member) value_type{std::move(*std::next(member, count))};
        }
        Container::resize(this->size() - static_cast<size_type>(count));
        for (std::size_t index = static_cast<std::size_t>(offset); index < this->size(); ++index)
        {
            m_Index[Container::operator[](index).first] = index;
        }
        return this->begin() + offset;
    }

    size_type count(const key_type& key) const { return m_Index.contains(key) ? 1 : 0; }
    bool contains(const key_type& key) const { return m_Index.contains(key); }

    iterator find(const key_type& key)
    {
        const auto slot = m_Index.find(key);
        return slot == m_Index.end() ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(slot->second);
    }

    const_iterator find(const key_type& key) const
    {
        const auto slot = m_Index.find(key);
        return slot == m_Index.end() ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(slot->second);
    }

    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, T(member.second)); }

    template <class InputIterator>
    void insert(InputIterator first, InputIterator last)
    {
        for (; first != last; ++first)
        {
            insert(*first);
        }
    }

    void clear() noexcept
    {
        Container::clear();
        m_Index.clear();
    }

    /// In order, as the tree compares objects.
    friend bool operator==(const JsonObjectMap& left, const JsonObjectMap& right)
    {
        return left.list() == right.list();
    }

    friend bool operator<(const JsonObjectMap& left, const JsonObjectMap& right) { return left.list() < right.list(); }

private:
    const Container& list() const { return *this; }

    boost::unordered_flat_map<Key, std::size_t> m_Index;
};

} // namespace Engine
