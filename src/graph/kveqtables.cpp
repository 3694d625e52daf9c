#include "graph/kveqtables.h"

#include "app/printsegdebug.h"

#include <algorithm>
#include <cmath>
#include <vector>

const float KvEqTables::kQ[kQRows] = {
    0.10f, 0.11f, 0.13f, 0.14f, 0.16f, 0.18f, 0.19f, 0.21f, 0.22f, 0.23f, 0.25f, 0.27f, 0.28f, 0.30f,
    0.33f, 0.35f, 0.38f, 0.40f, 0.44f, 0.47f, 0.51f, 0.56f, 0.61f, 0.67f, 0.74f, 0.82f, 0.92f, 1.04f,
    1.20f, 1.41f, 1.71f, 1.80f, 1.90f, 2.02f, 2.14f, 2.29f, 2.46f, 2.65f, 2.87f, 3.13f, 3.45f, 3.84f,
    4.32f, 4.94f, 5.76f, 6.92f, 7.41f, 7.99f, 8.65f, 9.44f, 10.38f, 11.54f, 12.98f, 14.84f, 17.31f,
};

namespace {

constexpr int kRows = 3 + KvEqTables::kQRows + 2;
constexpr double kFloor = -960; // −120 dB
const double kBoost = std::pow(10.0, 15.0 / 20.0);

// The response formulas, in dB, at the normalised angular frequency w.
double bellDb(double w, double q)
{
    const double re = 1 - w * w;
    const double num = kBoost / q * w;
    const double den = w / q;
    return 10 * std::log10((re * re + num * num) / (re * re + den * den));
}

double shelfDb(double w, double pole)
{
    const double zero = pole * kBoost;
    return 10 * std::log10((w * w + zero * zero) / (w * w + pole * pole));
}

double highPassDb(double u)
{
    const double u4 = u * u * u * u;
    return 10 * std::log10(u4 / (1 + u4));
}

double lowPassDb(double u)
{
    return -10 * std::log10(1 + u * u * u * u);
}

// Geometry of one set: which slotCount are computed (three decades either side of
// the centre) and how far the held values reach.
struct Axis
{
    int slotCount;     // per row
    int valueEnd;  // slotCount from here on hold 0
    double centre; // where w = 1 falls
    double perThreeDecades;
    int first;
    int last;
};

template <typename F>
void fillRow(float* row, const Axis& axis, F dbAt)
{
    for (int i = axis.first; i <= axis.last; ++i) {
        const double w = std::pow(10.0, (i - axis.centre) * 3 / axis.perThreeDecades);
        row[i] = float(8 * dbAt(w));
    }
    std::fill(row, row + axis.first, row[axis.first]);
    std::fill(row + axis.last + 1, row + axis.valueEnd, row[axis.last]);
}

// A falling ramp that no graph reads; kept so the low table has its three rows.
void fillRamp(float* row)
{
    for (int i = 0; i < KvEqTables::kCompactSlots; ++i) {
        double v = 0;
        if (i <= 190) {
            v = 2671.3 - 13.27 * i;
        } else if (i < 230) {
            const double t = 1 - (i - 190) / 40.0;
            v = (2671.3 - 13.27 * 190) * t * t;
        }
        row[i] = float(v);
    }
}

struct Storage
{
    std::vector<float> data;
    KvEqTables::Set set;

    explicit Storage(bool compact)
    {
        const Axis axis = compact ? Axis{KvEqTables::kCompactSlots, KvEqTables::kCompactSlots, 201.5, 119.5, 82, 321}
                                  : Axis{KvEqTables::kMainSlots, 1500, 749.5, 443.5, 306, 1193};
        data.assign(size_t(kRows) * size_t(axis.slotCount), 0.0f);
        set.slotCount = axis.slotCount;
        set.centre = compact ? 202 : 750;
        float* next = data.data();
        auto take = [&]() {
            float* row = next;
            next += axis.slotCount;
            return row;
        };
        float* lowShelf = take();
        float* highPass = take();
        float* ramp = take();
        set.low[0] = lowShelf;
        set.low[1] = highPass;
        set.low[2] = ramp;
        for (int q = 0; q < KvEqTables::kQRows; ++q) {
            float* row = take();
            set.mid[q] = row;
            const double qValue = double(KvEqTables::kQ[q]);
            fillRow(row, axis, [qValue](double w) { return bellDb(w, qValue); });
            // The compact axis puts the peak between slotCount 201 and 202; narrow
            // bells would fall short of their boost there, so those hold the peak.
            if (compact && q >= 39)
                row[201] = row[202] = 120.0f;
        }
        float* highShelf = take();
        float* lowPass = take();
        set.high[0] = highShelf;
        set.high[1] = lowPass;

        fillRamp(ramp);
        if (compact) {
            fillRow(lowShelf, axis, [](double w) { return shelfDb(w, 1.0); });
            fillRow(highPass, axis, [](double w) { return std::max(kFloor / 8, highPassDb(w)); });
            for (int k = 0; k <= 403; ++k) {
                highShelf[k] = lowShelf[403 - k];
                lowPass[k] = highPass[403 - k];
            }
        } else {
            const double hpCorner = std::pow(10.0, 4 * 3 / 443.5);
            const double lpCorner = std::pow(10.0, -2 * 3 / 443.5);
            fillRow(lowShelf, axis, [](double w) { return shelfDb(w, 0.6); });
            fillRow(highPass, axis, [hpCorner](double w) { return std::max(kFloor / 8, highPassDb(w / hpCorner)); });
            fillRow(lowPass, axis, [lpCorner](double w) { return std::max(kFloor / 8, lowPassDb(w / lpCorner)); });
            for (int i = 0; i < 1500; ++i)
                highShelf[i] = lowShelf[1499 - i];
        }
    }
};

} // namespace

const KvEqTables::Set& KvEqTables::main()
{
    static const Storage storage(false);
    return storage.set;
}

const KvEqTables::Set& KvEqTables::compact()
{
    static const Storage storage(true);
    return storage.set;
}

int KvEqTables::position(int hz, float a, int n, float b)
{
    const float decades = std::log10(float(std::max(hz, 1)));
    const float x = (decades - a) * float(n) / b;
    return int(double(x) + 0.5);
}

float KvEqTables::outside(const Caller& caller, const char* message, int value)
{
    printSegDebug(QStringLiteral("float %1::%2").arg(QLatin1String(caller.className), QLatin1String(caller.operation)),
                  QString::fromLatin1(message), QString::number(value));
    return 0;
}
