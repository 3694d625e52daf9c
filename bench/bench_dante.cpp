// The external-device discovery burst, fed to the data manager as one message: the
// four mount slots in use, then the mount state and the login state of all 256
// devices, four of them in a mount slot. Each login queues the device's reads (seven
// read messages for a mounted device, sixteen for another). Prints the time per burst.
#include "benchquiet.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include "data/wvdatamanager.h"

namespace {
constexpr int kDevices = 256;
constexpr int kMountSlots = 4;
constexpr int kNotMounted = 0xFF;

void appendAddress(QByteArray& m, quint32 address)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        m.append(char(address >> shift));
}

QByteArray burst(int& records)
{
    QByteArray m;
    records = 0;
    for (int slot = 0; slot < kMountSlots; ++slot, ++records) {
        appendAddress(m, 0xF3900000u | quint32(slot));
        m.append(char(0x01)); // used, unit id of device `slot`
        m.append(char(slot));
    }
    for (int d = 0; d < kDevices; ++d, records += 2) {
        appendAddress(m, 0xF3960000u | quint32(d));
        m.append(char(d < kMountSlots ? d : kNotMounted));
        appendAddress(m, 0xF3920000u | quint32(d));
        m.append(char(1));
    }
    return m;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    showWarningsOnly();
    QGuiApplication app(argc, argv);
    WvDataManager manager(2, nullptr);
    int records = 0;
    const QByteArray message = burst(records);
    constexpr int kRounds = 50;
    QByteArray copy = message;
    manager.data(copy, WvNetApplication::eSID(0x32)); // warm up
    const int readsBefore = WvNetApplication::readRequestCount();
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) {
        copy = message;
        manager.data(copy, WvNetApplication::eSID(0x32));
        QCoreApplication::processEvents(); // the queued reads leave like a connection's
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    const int reads = (WvNetApplication::readRequestCount() - readsBefore) / kRounds;
    std::printf("Dante discovery burst (%d records, 4 mounted, %d reads) %8.1f us per burst, %6.2f us per device,"
                " %5.2f us per read (%d rounds)\n",
                records, reads, elapsed.count() / kRounds, elapsed.count() / (double(kDevices) * kRounds),
                elapsed.count() / (double(reads) * kRounds), kRounds);
    return 0;
}
