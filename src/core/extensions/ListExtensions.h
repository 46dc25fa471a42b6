#pragma once

#include "core/Log.h"

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lk {

// A map of maps. Indexing creates the inner map.
template <class T1, class T2, class T3>
struct MultiKeyDictionary : std::map<T1, std::map<T2, T3>> {
    bool ContainsKey(const T1& key1, const T2& key2) const
    {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

namespace EngineExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list)
{
    return list.empty();
}

template <class T>
bool IsNullOrEmpty(const std::optional<std::vector<T>>& list)
{
    return !list || list->empty();
}

} // namespace EngineExtensions

namespace ExtendMethods {

template <class T, class Mapping>
auto Select(const std::vector<T>& list, Mapping mapping)
{
    std::vector<std::decay_t<std::invoke_result_t<Mapping, const T&>>> mapped;
    for (const T& element : list)
        mapped.push_back(std::invoke(mapping, element));
    return mapped;
}

template <class T>
std::vector<T> Where(std::vector<T> list, const std::type_identity_t<std::function<bool(const T&)>>& condition)
{
    if (condition)
        std::erase_if(list, std::not_fn(condition));
    return list;
}

// The elements of a collection, or the values of a map.
template <class Collection>
auto ToList(const Collection& collection)
{
    if constexpr (requires { typename Collection::mapped_type; })
        return Select(std::vector(collection.begin(), collection.end()), &Collection::value_type::second);
    else
        return std::vector(collection.begin(), collection.end());
}

// To plain objects, from them, or between pointers to related classes. An element of another type throws.
template <class TResult = std::any, class T>
std::vector<TResult> Cast(const std::vector<T>& list)
{
    return Select(list, [](const T& element) -> TResult {
        if constexpr (std::is_same_v<T, std::any>) {
            return element.has_value() ? std::any_cast<TResult>(element) : TResult();
        } else if constexpr (std::is_pointer_v<TResult>) {
            return element ? &dynamic_cast<std::remove_pointer_t<TResult>&>(*element) : nullptr;
        } else {
            return element;
        }
    });
}

// Page `index` of the list, cut into pages of `size`.
template <class T>
std::vector<T> GetElementFromIndex(const std::vector<T>& list, int index, int size)
{
    const auto at = [&](std::ptrdiff_t page) {
        return list.begin() + std::clamp<std::ptrdiff_t>(page * std::max(size, 0), 0, std::ssize(list));
    };
    return std::vector<T>(at(index), at(std::ptrdiff_t{index} + 1));
}

// Chunks of the given length; an empty list is one empty chunk. Padding fills the last with default elements.
template <class T, class Chunk = std::vector<T>>
std::vector<Chunk> CastSplit(const std::vector<T>& list, int length, bool pad = false)
{
    if (length < 1)
        throw std::invalid_argument("A chunk must hold at least one element");
    std::vector<Chunk> chunks(1);
    for (const T& element : list) {
        if (std::ssize(chunks.back()) == length)
            chunks.emplace_back();
        chunks.back().push_back(element);
    }
    if (pad && !list.empty())
        chunks.back().resize(length);
    return chunks;
}

template <class T, class Factory>
std::vector<T>* Expand(std::vector<T>* list, int count, Factory factory)
{
    if (!list)
        Log::e("extendMethod : <_Expand>  Null");
    while (list && std::ssize(*list) < count)
        list->push_back(factory());
    return list;
}

// Where the item belongs in a list that ascends by key; -1 after an error line.
template <class T>
int GetIndex(const std::vector<T>& orderList, const std::type_identity_t<T>& item,
             const std::type_identity_t<std::function<int(const T&)>>& getCompare)
{
    if (!getCompare || orderList.empty()) {
        Log::e(!getCompare ? "ExtendFunc GetIndex getCompare can't be null" : "ExtendFunc GetIndex orderList.Count==0");
        return -1;
    }
    return static_cast<int>(std::ranges::lower_bound(orderList, getCompare(item), {}, getCompare) - orderList.begin());
}

template <class T>
T Last(const std::vector<T>& list, std::type_identity_t<T> defaultValue = {})
{
    return list.empty() ? defaultValue : list.back();
}

// The first element that x is less than, or else the last one.
template <class T, class X, class Less>
std::optional<T> Next(const std::vector<T>& list, const X& x, Less compare_ALessB)
{
    if (list.empty())
        return std::nullopt;
    return *std::find_if(list.begin(), list.end() - 1, [&](const T& element) { return compare_ALessB(x, element); });
}

template <class Map, class Factory>
typename Map::mapped_type& TryGetOrNewDicValue(Map& dictionary, const typename Map::key_type& key, Factory factory)
{
    const auto found = dictionary.find(key);
    return (found != dictionary.end() ? found : dictionary.emplace(key, factory()).first)->second;
}

// The given default answers for a missing key; for no key or no dictionary at all, the type's own does.
template <class Map, class Value = typename Map::mapped_type>
Value TryGetValueSafely(const Map* dictionary, const std::optional<typename Map::key_type>& key,
                        std::type_identity_t<Value> defaultValue = {})
{
    if (key && !dictionary)
        Log::e("Null Dic Error");
    if (!key || !dictionary)
        return {};
    const auto found = dictionary->find(*key);
    return found != dictionary->end() ? found->second : defaultValue;
}

// A shell sort in place, for which keys within a millionth of each other are equal.
template <class List, class Key>
List& OrderBy(List& list, Key key)
{
    constexpr double kTolerance = 0.000001;
    for (std::size_t gap = list.size() / 2; gap > 0; gap /= 2) {
        for (std::size_t i = gap; i < list.size(); ++i) {
            for (std::size_t j = i; j >= gap && key(list[j]) + kTolerance < key(list[j - gap]); j -= gap)
                std::swap(list[j], list[j - gap]);
        }
    }
    return list;
}

} // namespace ExtendMethods

} // namespace lk
