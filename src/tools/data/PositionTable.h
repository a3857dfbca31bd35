#pragma once
// Positions into a vector kept elsewhere, found by the hash of their key:
// open addressing with linear probing over slots of eight bytes (the
// position and 32 bits of the hash, which also choose the slot, so that the
// table grows without the keys). A probe past other keys reads only the
// table, never the entries far away in memory; the caller compares the key
// of a candidate with its own. Small enough for the cache when the entries
// are not, which keeps a look-up's cost flat as the table grows.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace yoruka::data {

class PositionTable
{
public:
    // The first position with this hash for which same(position) is true; -1 if none.
    template<typename Same>
    int find(std::size_t hash, Same same) const
    {
        if (m_slots.empty())
            return -1;
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t i = indexOf(tag);; i = (i + 1) & m_mask) {
            const Slot &s = m_slots[i];
            if (s.position == kEmpty)
                return -1;
            if (s.position >= 0 && s.tag == tag && same(s.position))
                return s.position;
        }
    }

    // Adds the position under the hash; one already there is not looked for.
    void insert(std::size_t hash, int position)
    {
        // At most three quarters full: a probe stays within a cache line or two.
        if (4 * (m_used + 1) > 3 * m_slots.size())
            rebuild(m_slots.empty() ? 16 : 2 * m_slots.size());
        place(tagOf(hash), position);
        ++m_used;
    }

    // Takes the position out from under the hash; false when it is not there.
    bool erase(std::size_t hash, int position)
    {
        if (m_slots.empty())
            return false;
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t i = indexOf(tag);; i = (i + 1) & m_mask) {
            Slot &s = m_slots[i];
            if (s.position == kEmpty)
                return false;
            if (s.position == position && s.tag == tag) {
                s.position = kErased; // still counted in m_used until a rebuild
                return true;
            }
        }
    }

    // Room for this many positions without growing.
    void reserve(std::size_t positions)
    {
        std::size_t size = 16;
        while (3 * size < 4 * positions)
            size *= 2;
        if (size > m_slots.size())
            rebuild(size);
    }

private:
    static constexpr std::int32_t kEmpty = -1;
    static constexpr std::int32_t kErased = -2;
    struct Slot
    {
        std::uint32_t tag = 0;
        std::int32_t position = kEmpty;
    };

    static std::uint32_t tagOf(std::size_t hash)
    {
        return std::uint32_t(std::uint64_t(hash) >> 32) ^ std::uint32_t(hash);
    }
    // Fibonacci hashing: every bit of the tag moves the slot.
    std::size_t indexOf(std::uint32_t tag) const { return std::size_t((tag * 0x9E3779B97F4A7C15ull) >> m_shift); }

    void place(std::uint32_t tag, int position)
    {
        std::size_t i = indexOf(tag);
        while (m_slots[i].position != kEmpty)
            i = (i + 1) & m_mask;
        m_slots[i] = Slot{tag, position};
    }

    // size is a power of two; erased slots are dropped.
    void rebuild(std::size_t size)
    {
        std::vector<Slot> old(size);
        old.swap(m_slots);
        m_mask = size - 1;
        m_shift = 64;
        for (std::size_t n = size; n > 1; n /= 2)
            --m_shift;
        m_used = 0;
        for (const Slot &s : old) {
            if (s.position >= 0) {
                place(s.tag, s.position);
                ++m_used;
            }
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    int m_shift = 64;
    std::size_t m_used = 0; // positions, erased ones included
};

} // namespace yoruka::data
