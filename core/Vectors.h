// Growable arrays of plain numbers owned by the domain objects. They are not persistent
// themselves: an owner writes their items.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The capacity is our own number, not std::vector's: it follows the growth rule below, so
// the owners and their tests see the same steps on every standard library.
template <typename TItem>
class TVector
{
public:
    TVector() = default;

    // Grows first when full; returns the index of the new item.
    int32_t AddItem(TItem Value)
    {
        if (Count() == FCapacity) GrowItems();
        Items.push_back(Value);
        return Count() - 1;
    }

    TItem GetItem(int32_t Index) const { return Items[CheckedIndex(Index, "GetItem")]; }

    // Stores Value only when it differs from the item there.
    void SetItem(int32_t Index, TItem Value)
    {
        TItem& Item = Items[CheckedIndex(Index, "SetItem")];
        if (Item != Value) Item = Value;
    }

    // The items behind Index move down by one.
    void DeleteItem(int32_t Index)
    {
        Items.erase(Items.begin() + CheckedIndex(Index, "DeleteItem"));
    }

    // Empties the vector and releases its storage.
    void ClearItems()
    {
        if (Count() == 0 && FCapacity == 0) return;
        SetCount(0);
        SetCapacity(0);
    }

    // +Capacity/4 above 64, +16 from 9 to 64, +4 for 8 or less.
    void GrowItems()
    {
        int32_t Delta = 4;
        if (FCapacity > 64)
            Delta = FCapacity / 4;
        else if (FCapacity > 8)
            Delta = 16;
        SetCapacity(FCapacity + Delta);
    }

    // The items that fit are kept.
    void SetCapacity(int32_t NewCapacity)
    {
        CheckSize(NewCapacity, "SetCapacity");
        if (NewCapacity == FCapacity) return;
        if (NewCapacity < Count()) Items.resize(static_cast<size_t>(NewCapacity));
        FCapacity = NewCapacity;
        if (static_cast<size_t>(FCapacity) < Items.capacity())
            Items.shrink_to_fit();
        else
            Items.reserve(static_cast<size_t>(FCapacity));
    }

    // Raises the capacity to NewCount first when it is smaller; a larger count appends zeros,
    // a smaller one cuts items from the end.
    void SetCount(int32_t NewCount)
    {
        CheckSize(NewCount, "SetCount");
        if (NewCount > FCapacity) SetCapacity(NewCount);
        Items.resize(static_cast<size_t>(NewCount), TItem{});
    }

    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    int32_t Capacity() const { return FCapacity; }

private:
    size_t CheckedIndex(int32_t Index, const char* Operation) const
    {
        if (Index < 0 || Index >= Count())
            throw std::out_of_range(std::string(Operation) + ": index " + std::to_string(Index) +
                                    " outside 0.." + std::to_string(Count() - 1));
        return static_cast<size_t>(Index);
    }

    static void CheckSize(int32_t Size, const char* Operation)
    {
        if (Size < 0)
            throw std::invalid_argument(std::string(Operation) + ": negative size " + std::to_string(Size));
    }

    std::vector<TItem> Items;
    int32_t FCapacity = 0;
};

using TVectorDouble = TVector<double>;
using TVectorInteger = TVector<int32_t>;
