#pragma once

#include <QList>
#include <QStringList>

#include "data/didreadings.h"

// Dotted texts of the two port addresses of a Dante model; an address the
// console has not reported yet (set false) reads "".
namespace DanteAddress {

inline QString text(quint32 address, bool set = true)
{
    return set ? DidReading::ipv4Text(address) : QString();
}

inline QStringList texts(const QList<quint32>& addresses, const QList<bool>& set = {})
{
    QStringList out;
    for (qsizetype i = 0; i < addresses.size(); ++i)
        out.append(text(addresses.at(i), set.isEmpty() || set.at(i)));
    return out;
}

inline bool validPort(int port, qsizetype ports)
{
    return DidReading::indexIn(port, ports);
}

// One network port with an edited and a console copy of its static settings (the
// device's control port, the console's external network).
struct SinglePort
{
    bool dhcp = false;
    bool orgDhcp = false;
    bool ipCurrentSet = false;
    quint32 ipCurrent = 0;
    bool maskCurrentSet = false;
    quint32 maskCurrent = 0;
    quint32 ipStatic = 0;
    quint32 orgIpStatic = 0;
    quint32 maskStatic = 0;
    quint32 orgMaskStatic = 0;

    QString ipCurrentText() const { return text(ipCurrent, ipCurrentSet); }
    QString maskCurrentText() const { return text(maskCurrent, maskCurrentSet); }
    QString ipStaticText() const { return text(ipStatic); }
    QString maskStaticText() const { return text(maskStatic); }
    // The edited values differ from the console's.
    bool differs() const { return dhcp != orgDhcp || ipStatic != orgIpStatic || maskStatic != orgMaskStatic; }
};

} // namespace DanteAddress
