// The console-state burst of a connection, fed to the data manager as one message:
// 850 port names (447 input, 403 output, nine bytes each), 164 user-key LED records
// (status and colour of keys 0-81) and the 41 talkback targets. Prints the time per
// burst and per record.
#include "benchquiet.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include "data/wvdatamanager.h"

namespace {
constexpr int kInputPorts = 447;
constexpr int kOutputPorts = 403;
constexpr int kUserKeys = 82;
constexpr int kMainR = 1025;

void appendAddress(QByteArray& m, quint32 address)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        m.append(char(address >> shift));
}

QByteArray burst(int& records)
{
    QByteArray m;
    records = 0;
    auto name = [&m](quint32 did, int port) {
        appendAddress(m, did << 16 | quint32(port));
        QByteArray text = QByteArray("Port ") + QByteArray::number(port);
        text.resize(9, '\0');
        m.append(text);
    };
    for (int port = 0; port < kInputPorts; ++port, ++records)
        name(0xE2F5, port);
    for (int port = 0; port < kOutputPorts; ++port, ++records)
        name(0xE2F6, port);
    for (int key = 0; key < kUserKeys; ++key, records += 2) {
        appendAddress(m, 0xE0540000u | quint32(key));
        m.append(char(key % 7));
        appendAddress(m, 0xE05C0000u | quint32(key));
        m.append(char(key % 11));
    }
    for (int chid : WvDataManager::talkbackTargets()) {
        if (chid == kMainR)
            continue; // the reset leaves MAIN R alone: 41 targets
        appendAddress(m, 0xE3070000u | quint32(chid));
        m.append(char(chid % 2));
        ++records;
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
    constexpr int kRounds = 200;
    QByteArray copy = message;
    manager.data(copy, WvNetApplication::eSID(0x32)); // warm up
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) {
        copy = message;
        manager.data(copy, WvNetApplication::eSID(0x32));
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("console-state burst (%d records)        %8.1f us per burst, %6.0f ns per record (%d rounds)\n",
                records, elapsed.count() / kRounds, elapsed.count() * 1000.0 / (double(records) * kRounds), kRounds);
    return 0;
}
