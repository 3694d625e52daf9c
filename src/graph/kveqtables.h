#pragma once

#include <QString>

// Precomputed EQ filter responses over a logarithmic frequency axis, in eighths
// of a dB: bells and shelves for a 15 dB boost (full effect 120), the high- and
// low-pass filters as their attenuation. Curves are drawn by reading these, never
// by evaluating filters per frame. Built once at first use, read-only after, so
// every item and thread can share one copy.
class KvEqTables
{
public:
    static constexpr int kMainSlots = 1508;
    static constexpr int kCompactSlots = 405;
    static constexpr int kQRows = 55;
    static constexpr int kGeqRow = 48; // the Q 8.65 bell of every graphic-EQ band

    struct Set
    {
        int slotCount = 0;  // per row
        int centre = 0; // slot read at a band's own frequency
        const float* low[3] = {};       // low shelf, HPF, a ramp nobody reads
        const float* mid[kQRows] = {}; // bells, row = Q index
        const float* high[2] = {};      // high shelf, LPF
    };

    // 1508 slots, 443.5 per three decades: the large graphs.
    static const Set& main();
    // 405 slots, 119.5 per three decades: the small curves.
    static const Set& compact();

    // The Q of each bell row.
    static const float kQ[kQRows];

    // Whole position of a frequency on an axis of n points starting at 10^a Hz
    // and spanning b decades. Below 1 Hz counts as 1 Hz (the items start at 0 Hz).
    static int position(int hz, float a, int n, float b);

    // Who looked up, for the debug line: "float <className>::<operation>".
    struct Caller
    {
        const char* className;
        const char* operation;
    };

    // The entry at slot of row, or 0 with a debug line naming the caller and
    // message when the slot falls outside the row (negative slots included).
    static float entry(const float* row, int slotCount, int slot, const Caller& caller, const char* message)
    {
        if (unsigned(slot) >= unsigned(slotCount))
            return outside(caller, message, slot);
        return row[slot];
    }
    // The bell of Q row q at slot, or 0 with "sEqTableMid Index invalid 0" and
    // the row for a row outside 0 … 54, "… invalid 1" and the slot for a slot.
    static float bell(const Set& set, int q, int slot, const Caller& caller)
    {
        if (unsigned(q) >= unsigned(kQRows))
            return outside(caller, "sEqTableMid Index invalid 0", q);
        return entry(set.mid[q], set.slotCount, slot, caller, "sEqTableMid Index invalid 1");
    }

private:
    // Writes the debug line; contributes 0.
    static float outside(const Caller& caller, const char* message, int value);
};
