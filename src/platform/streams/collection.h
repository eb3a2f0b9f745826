#pragma once

#include "platform/base/halt.h"
#include "platform/base/memory.h"
#include "platform/streams/stream.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tavrolin {

inline constexpr int MaxCollectionSize = 16380;

/// The type word of a plain collection that is stored as an object.
inline constexpr Word CollectionStreamType = 50;

// Numbered stops.
inline constexpr int CollectionIndexStop = 213;
inline constexpr int CollectionOverflowStop = 214;

/// A list that owns its items: values, or `std::unique_ptr`s where an item must keep its address.
/// It has room for Limit items and grows by Delta, up to MaxCollectionSize.
template <typename T>
class TCollection {
public:
    using TItem = T;

    TCollection(int limit, int delta) : Growth(delta) { SetLimit(limit); }

    int Count() const { return static_cast<int>(Items.size()); }
    int Limit() const { return Room; }
    int Delta() const { return Growth; }

    T& At(int index) { return Items[Checked(index, Count())]; }
    const T& At(int index) const { return Items[Checked(index, Count())]; }
    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    /// Appends. An item for which there is no room stops the program.
    void Insert(T item) { AtInsert(Count(), std::move(item)); }

    void AtInsert(int index, T item) {
        if (!MakeRoom()) {
            Halt(CollectionOverflowStop);
        }
        Items.insert(Items.begin() + Checked(index, Count() + 1), std::move(item));
    }

    /// Takes an item out and hands it over.
    T AtDelete(int index) {
        T item = std::move(At(index));
        Items.erase(Items.begin() + index);
        return item;
    }

    void AtFree(int index) { AtDelete(index); }
    void FreeIf(const auto& test) { std::erase_if(Items, test); }
    void FreeAll() { Items.clear(); }

    /// Sets the limit, held between the count and MaxCollectionSize.
    void SetLimit(int limit) { Room = std::clamp(limit, Count(), MaxCollectionSize); }

    /// Writes count, limit and delta, which the items follow in a stored collection.
    void StoreCounts(TStream& stream) const {
        for (const int value : {Count(), Room, Growth}) {
            stream.WriteWord(static_cast<Word>(value));
        }
    }

    /// Empties the collection, takes a stored limit and delta, and returns how many items follow.
    /// Figures that no collection can have are stCorrupt, and then none follow.
    int LoadCounts(TStream& stream) {
        const int count = stream.ReadWord();
        const int limit = stream.ReadWord();
        const int delta = stream.ReadWord();
        if (count > limit || limit > MaxCollectionSize) {
            stream.MarkCorrupt();
        }
        FreeAll();
        Room = stream.Ok() ? limit : 0;
        Growth = delta;
        return stream.Ok() ? count : 0;
    }

protected:
    std::vector<T> Items;

private:
    static int Checked(int index, int count) {
        if (index < 0 || index >= count) {
            Halt(CollectionIndexStop);
        }
        return index;
    }

    bool MakeRoom() {
        if (Count() == Room) {
            SetLimit(Room + Growth);
        }
        return Count() < Room;
    }

    int Room = 0;
    int Growth;
};

/// A collection in the order of its Compare.
template <typename T>
class TSortedCollection : public TCollection<T> {
public:
    using TCollection<T>::TCollection;
    virtual ~TSortedCollection() = default;

    /// Whether an item equal to one that is there already is kept too.
    bool Duplicates = false;

    /// Negative when `a` goes before `b`, positive when behind it, else 0.
    virtual int Compare(const T& a, const T& b) const = 0;

    /// Inserts before the first item that is not less, and returns that index.
    int Insert(T item) {
        const auto place = std::ranges::partition_point(
            *this, [&](const T& other) { return Compare(other, item) < 0; });
        const int index = static_cast<int>(place - this->begin());
        if (Duplicates || place == this->end() || Compare(*place, item) != 0) {
            this->AtInsert(index, std::move(item));
        }
        return index;
    }
};

/// Makes a collection stop growing, at MaxCollectionSize or when memory runs short, where it would
/// otherwise stop the program: `class TFound : public TTruncating<TCollection<TFoundFile>>`.
template <typename TBase>
class TTruncating : public TBase {
public:
    /// The limit is 0 when there is no memory for the first table.
    TTruncating(int limit, int delta) : TBase(0, delta) { SetLimit(limit); }

    /// An item has been refused, and so will all further ones be.
    bool Truncated = false;

    /// False when the item was refused.
    bool Insert(typename TBase::TItem item) {
        if (!Truncated && this->Count() == this->Limit()) {
            SetLimit(this->Limit() + this->Delta());
        }
        Truncated = Truncated || LowMemory() || this->Count() == this->Limit();
        if (!Truncated) {
            TBase::Insert(std::move(item));
        }
        return !Truncated;
    }

    /// Keeps the present limit when a table for the new one would eat into the safety pool.
    void SetLimit(int limit) {
        constexpr std::int64_t BytesPerSlot = 4;
        limit = std::clamp(limit, this->Count(), MaxCollectionSize);
        if (limit == 0 || CanAllocate(limit * BytesPerSlot)) {
            TBase::SetLimit(limit);
        }
    }
};

} // namespace tavrolin
