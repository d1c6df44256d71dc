#pragma once

#include <array>
#include <cstddef>

// A row of a table of parameter IDs indexed by an enum: the row names the enum value it is for.
template <typename Key>
struct ParameterIdRow
{
    Key key;
    const char* id;
};

// The IDs of the rows in enum order. A row out of place, a missing row or a row without an ID
// stops the build, so the table cannot drift from its enum.
template <std::size_t count, typename Key, std::size_t rows>
consteval std::array<const char*, count> parameterIdsInOrder (const ParameterIdRow<Key> (&table)[rows])
{
    static_assert (rows == count, "one row for each value of the enum");
    std::array<const char*, count> ids {};
    for (std::size_t i = 0; i < rows; ++i)
    {
        if (static_cast<std::size_t> (table[i].key) != i || table[i].id == nullptr)
            throw "a parameter ID row out of its enum's order";
        ids[i] = table[i].id;
    }
    return ids;
}
