// The inbound door: one message of 1,000 four-byte module-parameter records and
// one of 850 seventeen-byte text records, each walked many times; prints the time
// per record.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include "data/wvdatamanager.h"

namespace {
void appendAddress(QByteArray& m, quint32 address)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        m.append(char(address >> shift));
}

QByteArray moduleRecords()
{
    QByteArray m;
    for (int i = 0; i < 1000; ++i) {
        appendAddress(m, 0xE1D10000u | quint32(i % 40)); // fader level of channels 1-40
        const quint32 level = quint32((i * 37) % 1024);
        for (int b = 0; b < 4; ++b)
            m.append(char(level >> (8 * b)));
    }
    return m;
}

QByteArray textRecords()
{
    QByteArray m;
    for (int i = 0; i < 850; ++i) {
        appendAddress(m, 0xE3600000u); // recalled FX 1 library name, 17 bytes
        QByteArray name = QByteArray("Library ") + QByteArray::number(i);
        name.resize(17, '\0');
        m.append(name);
    }
    return m;
}

void run(WvDataManager& manager, const char* label, QByteArray message, int records, int rounds)
{
    manager.data(message, WvNetApplication::eSID(0x32)); // warm up
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        manager.data(message, WvNetApplication::eSID(0x32));
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%-40s %8.1f ns per record (%d records x %d rounds)\n", label,
                elapsed.count() / (double(records) * rounds), records, rounds);
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    QGuiApplication app(argc, argv);
    WvDataManager manager(2, nullptr);
    run(manager, "1,000 four-byte module records", moduleRecords(), 1000, 200);
    run(manager, "850 seventeen-byte text records", textRecords(), 850, 200);
    return 0;
}
