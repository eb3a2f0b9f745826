#pragma once

#include "platform/streams/collection.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace tavrolin {

/// A sorted collection whose key and direction can change. Equal items are all kept, the later
/// arrival first. Items stay where they arrived and only a table of small numbers is sorted, so
/// inserting one at a time is cheap in any order.
template <typename T>
class TResortableCollection : private TCollection<T> {
    using TArrivals = TCollection<T>;

public:
    using TArrivals::Count;
    using TArrivals::Delta;
    using TArrivals::Limit;
    using TArrivals::SetLimit;
    using TItem = T;

    TResortableCollection(int limit, int delta) : TArrivals(limit, delta) {}
    virtual ~TResortableCollection() = default;

    /// What the key means, and whether the direction counts, is up to Compare.
    Byte SortKey() const { return Key; }
    bool Ascending() const { return Upwards; }

    /// Sorts again, unless nothing changes.
    void SetSort(Byte key, bool ascending) {
        if (key != Key || ascending != Upwards) {
            Key = key;
            Upwards = ascending;
            Resort();
        }
    }

    const T& At(int index) const { return TArrivals::At(SlotAt(index)); }

    /// All items, in order.
    auto InOrder() const {
        return std::views::transform(
            Order, [this](Word slot) -> auto& { return Stored(slot); });
    }

    void Insert(T item) {
        TArrivals::Insert(std::move(item));
        Place(Count() - 1);
    }

    void AtFree(int index) {
        const int freed = SlotAt(index);
        TArrivals::AtFree(freed);
        Order.erase(Order.begin() + index);
        for (Word& slot : Order) {
            slot -= slot > freed ? 1 : 0;
        }
    }

    void FreeAll() {
        TArrivals::FreeAll();
        Order.clear();
    }

protected:
    /// Negative when `a` goes before `b`, positive when behind it, else 0. Answers that contradict
    /// each other spoil the order and nothing else.
    virtual int Compare(const T& a, const T& b) const = 0;

private:
    const T& Stored(int slot) const { return this->Items[slot]; }

    int SlotAt(int index) const {
        if (index < 0 || index >= std::ssize(Order)) {
            Halt(CollectionIndexStop);
        }
        return Order[index];
    }

    void Place(int slot) {
        const auto place = std::ranges::partition_point(
            Order, [&](Word other) { return Compare(Stored(other), Stored(slot)) < 0; });
        Order.insert(place, static_cast<Word>(slot));
    }

    // Binary insertion compares n log n times and, unlike the library's sorts, stays within bounds
    // when Compare fails halfway.
    void Resort() {
        Order.clear();
        for (int slot = 0; slot < Count(); ++slot) {
            Place(slot);
        }
    }

    std::vector<Word> Order;
    Byte Key = 0;
    bool Upwards = true;
};

} // namespace tavrolin
