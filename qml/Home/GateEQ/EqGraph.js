.pragma library

// EQ value tables of the module model: gain steps to dB, frequency indices to
// Hz, Q indices to Q, typed texts back to indices, and the response tables.

const eqGainOffset = 180

// Gain step n (tenths of a dB, -180 .. 180) at index n + eqGainOffset.
const eqGain = (function () {
    var list = []
    for (var n = -180; n <= 180; ++n)
        list.push(n / 10)
    return list
})()

const eqFreqTexts = [
    "20", "21", "22", "23", "25", "26", "28", "29", "31", "33", "35", "37", "39", "42", "44", "47",
    "50", "53", "56", "59", "63", "66", "70", "74", "79", "83", "88", "94", "99", "105", "111", "118",
    "125", "132", "140", "149", "157", "167", "177", "187", "198", "210", "223", "236", "250", "265",
    "281", "297", "315", "334", "354", "375", "397", "420", "445", "472", "500", "530", "561", "595",
    "630", "667", "707", "749", "794", "841", "891", "944", "1.00k", "1.06k", "1.12k", "1.19k", "1.26k",
    "1.33k", "1.41k", "1.50k", "1.59k", "1.68k", "1.78k", "1.89k", "2.00k", "2.12k", "2.24k", "2.38k",
    "2.52k", "2.67k", "2.83k", "3.00k", "3.17k", "3.36k", "3.56k", "3.78k", "4.00k", "4.24k", "4.49k",
    "4.76k", "5.04k", "5.34k", "5.66k", "5.99k", "6.35k", "6.73k", "7.13k", "7.55k", "8.00k", "8.48k",
    "8.98k", "9.51k", "10.1k", "10.7k", "11.3k", "12.0k", "12.7k", "13.5k", "14.3k", "15.1k", "16.0k",
    "17.0k", "18.0k", "19.0k", "20.0k"]

// [text, Hz] per frequency index 0 .. 120; "1.06k" is 1060 Hz.
const eqFreq = eqFreqTexts.map(function (t) {
    var k = t.endsWith("k")
    return [t, Math.round(parseFloat(t) * (k ? 1000 : 1))]
})

const eqQ = [
    0.10, 0.11, 0.13, 0.14, 0.16, 0.18, 0.19, 0.21, 0.22, 0.23, 0.25, 0.27, 0.28, 0.30, 0.33, 0.35,
    0.38, 0.40, 0.44, 0.47, 0.51, 0.56, 0.61, 0.67, 0.74, 0.82, 0.92, 1.04, 1.20, 1.41, 1.71, 1.80,
    1.90, 2.02, 2.14, 2.29, 2.46, 2.65, 2.87, 3.13, 3.45, 3.84, 4.32, 4.94, 5.76, 6.92, 7.41, 7.99,
    8.65, 9.44, 10.38, 11.54, 12.98, 14.84, 17.31]

const log20 = 1.3010299956639811952137388947245

// Position on a 500-point axis from 20 Hz (0) to 20 kHz (500), rounded.
function freqToTable(freq) {
    return parseInt(500 * (Math.log10(freq) - log20) / 3 + 0.5)
}

// First index from `from` whose Hz is at least value, `none` when no step is.
function firstFreqIndex(value, from, none) {
    for (var i = from; i < eqFreq.length; ++i) {
        if (eqFreq[i][1] >= value)
            return i
    }
    return none
}

// A value that is no number (a typed "abc") finds no step.
function getUpDownIndexHPF(value) {
    var v = Number(value)
    if (isNaN(v))
        return 69
    return firstFreqIndex(Math.min(Math.max(v, 0), 1000), 0, 69)
}

function getUpDownIndexBPF(value) {
    var v = Number(value)
    if (isNaN(v))
        return 61
    var i = firstFreqIndex(Math.min(Math.max(v, 0), 4000), 32, 93)
    return i - 32
}

function kiloToNone(text) {
    var s = String(text).toLowerCase()
    var k = s.indexOf("k")
    if (k >= 0)
        s = s.slice(0, k) + s.slice(k + 1)
    var v = parseFloat(s)
    return k > 0 ? v * 1000 : v
}

function getIndexFromHPFStr(text) {
    return getUpDownIndexHPF(kiloToNone(text))
}

function getIndexFromEQQ(value) {
    var v = Number(value)
    if (isNaN(v))
        return 55
    for (var i = 0; i < eqQ.length; ++i) {
        if (eqQ[i] >= v)
            return i
    }
    return 55
}

function getIndexFromFreq(value) {
    var v = Number(value)
    if (isNaN(v))
        return 121
    return firstFreqIndex(v, 0, 121)
}

// ---- Response tables: eighths of a dB over 1500 slots, 443.5 per three
// decades, a band's own frequency between slots 749 and 750; bells and shelves
// for a 15 dB boost, the high- and low-pass filters as their attenuation.

var responseCache = null

function bellDb(w, q, g) {
    var re = 1 - w * w
    var num = g / q * w
    var den = w / q
    return 10 * Math.log10((re * re + num * num) / (re * re + den * den))
}
function shelfDb(w, pole, g) {
    var zero = pole * g
    return 10 * Math.log10((w * w + zero * zero) / (w * w + pole * pole))
}
function highPassDb(u) {
    var u4 = u * u * u * u
    return 10 * Math.log10(u4 / (1 + u4))
}
function lowPassDb(u) {
    return -10 * Math.log10(1 + u * u * u * u)
}
function fillRow(dbAt) {
    var row = new Array(1500)
    for (var i = 306; i <= 1193; ++i)
        row[i] = Math.fround(8 * dbAt(Math.pow(10, (i - 749.5) * 3 / 443.5)))
    for (var j = 0; j < 306; ++j)
        row[j] = row[306]
    for (var k = 1194; k < 1500; ++k)
        row[k] = row[1193]
    return row
}
function rampRow() {
    var row = new Array(1500).fill(0)
    for (var i = 0; i < 405; ++i) {
        if (i <= 190) {
            row[i] = 2671.3 - 13.27 * i
        } else if (i < 230) {
            var t = 1 - (i - 190) / 40
            row[i] = (2671.3 - 13.27 * 190) * t * t
        }
    }
    return row
}

// The three tables, built on the first call and shared afterwards.
function responseTables() {
    if (responseCache)
        return responseCache
    var g = Math.pow(10, 15 / 20)
    var hpCorner = Math.pow(10, 4 * 3 / 443.5)
    var lpCorner = Math.pow(10, -2 * 3 / 443.5)
    var low = [fillRow(function (w) { return shelfDb(w, 0.6, g) }),
               fillRow(function (w) { return Math.max(-120, highPassDb(w / hpCorner)) }),
               rampRow()]
    var mid = eqQ.map(function (q) { return fillRow(function (w) { return bellDb(w, q, g) }) })
    var high = [low[0].slice().reverse(),
                fillRow(function (w) { return Math.max(-120, lowPassDb(w / lpCorner)) })]
    responseCache = { low: low, mid: mid, high: high }
    return responseCache
}

// Arrays of rows that build the tables when a row is first read.
function lazyRows(name) {
    return new Proxy([], {
        get: function (target, key) { return responseTables()[name][key] },
        has: function (target, key) { return key in responseTables()[name] }
    })
}
const sEqTableLow = lazyRows("low")
const sEqTableMid = lazyRows("mid")
const sEqTableHigh = lazyRows("high")
