import QtQuick
import QtTest
import "qrc:/qml/Home/GateEQ/EqGraph.js" as Eq
import "qrc:/qml/Home/GateEQ/EqGraphS.js" as EqS

// EQ value tables and index helpers; response tables against known entries.
TestCase {
    name: "EqTables"

    function test_indexHelpers_data() {
        return [
            { tag: "HPF 2000", f: Eq.getUpDownIndexHPF, arg: 2000, want: 68 },
            { tag: "HPF -5", f: Eq.getUpDownIndexHPF, arg: -5, want: 0 },
            { tag: "HPF 20", f: Eq.getUpDownIndexHPF, arg: 20, want: 0 },
            { tag: "HPF 999", f: Eq.getUpDownIndexHPF, arg: 999, want: 68 },
            { tag: "HPF 1001", f: Eq.getUpDownIndexHPF, arg: 1001, want: 68 },
            { tag: "HPF abc", f: Eq.getUpDownIndexHPF, arg: "abc", want: 69 },
            { tag: "BPF 100", f: Eq.getUpDownIndexBPF, arg: 100, want: 0 },
            { tag: "BPF 5000", f: Eq.getUpDownIndexBPF, arg: 5000, want: 60 },
            { tag: "BPF abc", f: Eq.getUpDownIndexBPF, arg: "abc", want: 61 },
            { tag: "HPF text 1.2K", f: Eq.getIndexFromHPFStr, arg: "1.2K", want: 68 },
            { tag: "HPF text 80", f: Eq.getIndexFromHPFStr, arg: "80", want: 25 },
            { tag: "HPF text empty", f: Eq.getIndexFromHPFStr, arg: "", want: 69 },
            { tag: "HPF text abc", f: Eq.getIndexFromHPFStr, arg: "abc", want: 69 },
            { tag: "Q 0.05", f: Eq.getIndexFromEQQ, arg: 0.05, want: 0 },
            { tag: "Q 1.0", f: Eq.getIndexFromEQQ, arg: 1.0, want: 27 },
            { tag: "Q 20", f: Eq.getIndexFromEQQ, arg: 20, want: 55 },
            { tag: "Q abc", f: Eq.getIndexFromEQQ, arg: "abc", want: 55 },
            { tag: "freq 20000", f: Eq.getIndexFromFreq, arg: 20000, want: 120 },
            { tag: "freq 25000", f: Eq.getIndexFromFreq, arg: 25000, want: 121 },
            { tag: "freq empty", f: Eq.getIndexFromFreq, arg: "", want: 0 },
        ]
    }
    function test_indexHelpers(data) {
        compare(data.f(data.arg), data.want)
    }

    function test_kiloToNone_data() {
        return [
            { tag: "1.5k", text: "1.5k", want: 1500 },
            { tag: "1k5", text: "1k5", want: 15000 },
            { tag: "k5", text: "k5", want: 5 },
            { tag: "250", text: "250", want: 250 },
            { tag: "1.06K", text: "1.06K", want: 1060 },
        ]
    }
    function test_kiloToNone(data) {
        fuzzyCompare(Eq.kiloToNone(data.text), data.want, 1e-9)
    }
    function test_kiloToNoneWithoutNumber() {
        verify(isNaN(Eq.kiloToNone("abc")))
        verify(isNaN(Eq.kiloToNone("")))
    }

    function test_values() {
        compare(Eq.eqGain.length, 361)
        compare(Eq.eqGain[-180 + Eq.eqGainOffset], -18.0)
        compare(Eq.eqGain[0 + Eq.eqGainOffset], 0.0)
        compare(Eq.eqGain[180 + Eq.eqGainOffset], 18.0)
        compare(Eq.eqGain[1 + Eq.eqGainOffset], 0.1)
        compare(Eq.eqFreq.length, 121)
        compare(Eq.eqFreq[32], ["125", 125])
        compare(Eq.eqFreq[68], ["1.00k", 1000])
        compare(Eq.eqFreq[69], ["1.06k", 1060])
        compare(Eq.eqFreq[92], ["4.00k", 4000])
        compare(Eq.eqFreq[120], ["20.0k", 20000])
        compare(Eq.eqQ.length, 55)
        compare(Eq.eqQ[27], 1.04)
        compare(Eq.eqQ[54], 17.31)
        compare(EqS.eqQ, Eq.eqQ)
        compare(EqS.eqFreq, Eq.eqFreq)
        compare(EqS.eqGain[0], -18.0)
    }

    function test_freqToTable() {
        compare(Eq.freqToTable(20), 0)
        compare(Eq.freqToTable(20000), 500)
        compare(Eq.freqToTable(1000), 283)
        fuzzyCompare(EqS.freqToTable(20000), 135, 1e-9)
        fuzzyCompare(EqS.freqToTable(20), 0, 1e-9)
    }

    // Entries told for the response tables (eighths of a dB).
    function test_responseTables_data() {
        return [
            { tag: "bell Q 1.04 at 749", table: "mid", row: 27, slot: 749, want: 119.9912 },
            { tag: "bell Q 1.04 at 800", table: "mid", row: 27, slot: 800, want: 72.93975 },
            { tag: "bell Q 17.31 at 749", table: "mid", row: 54, slot: 749, want: 117.6417 },
            { tag: "bell Q 17.31 at 752", table: "mid", row: 54, slot: 752, want: 85.94471 },
            { tag: "bell Q 0.10 at 1000", table: "mid", row: 0, slot: 1000, want: 27.43181 },
            { tag: "low shelf at 750", table: "low", row: 0, slot: 750, want: 76.39161 },
            { tag: "low shelf at 800", table: "low", row: 0, slot: 800, want: 39.61599 },
            { tag: "HPF at 600", table: "low", row: 1, slot: 600, want: -332.2685 },
            { tag: "HPF at 750", table: "low", row: 1, slot: 750, want: -28.07655 },
            { tag: "LPF at 749", table: "high", row: 1, slot: 749, want: -25.74376 },
            { tag: "high shelf mirrors at 749", table: "high", row: 0, slot: 749, want: 76.39161 },
        ]
    }
    function test_responseTables(data) {
        var t = data.table === "low" ? Eq.sEqTableLow : data.table === "mid" ? Eq.sEqTableMid : Eq.sEqTableHigh
        fuzzyCompare(t[data.row][data.slot], data.want, 1e-3)
        compare(t[data.row].length, 1500)
    }
}
