#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include "data/wvdatamanager.h"
#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"

// Takes the data manager's mailbox-0 messages before they reach the link and
// keeps them; the link gets them back when the capture ends.
class SentCapture
{
public:
    explicit SentCapture(WvDataManager* manager)
        : m_manager(manager)
    {
        WvNetApplication* app = &manager->application();
        QObject::disconnect(app, &WvNetApplication::sendToMB0, manager->link(), &ZNetDataLink::postMB0);
        m_connection = QObject::connect(app, &WvNetApplication::sendToMB0, [this](const QByteArray& m) {
            messages.append(m);
        });
    }
    ~SentCapture()
    {
        QObject::disconnect(m_connection);
        QObject::connect(&m_manager->application(), &WvNetApplication::sendToMB0, m_manager->link(),
                         &ZNetDataLink::postMB0, Qt::DirectConnection);
    }
    SentCapture(const SentCapture&) = delete;
    SentCapture& operator=(const SentCapture&) = delete;

    // One line per message: "R f241:0001 f330:0100" for a read message,
    // "W e370:0000 0103" for a write, the bytes in hex for anything else.
    static QString trace(const QByteArray& m)
    {
        const auto address = [&m](int at) {
            return m.mid(at, 2).toHex() + ':' + m.mid(at + 2, 2).toHex();
        };
        if (!m.isEmpty() && quint8(m[0]) == 0x25 && (m.size() - 1) % 4 == 0) {
            QString line = QStringLiteral("R");
            for (int at = 1; at < m.size(); at += 4)
                line += QLatin1Char(' ') + QString::fromLatin1(address(at));
            return line;
        }
        if (m.size() >= 5 && quint8(m[0]) == 0x32)
            return QStringLiteral("W ") + QString::fromLatin1(address(1)) + QLatin1Char(' ')
                + QString::fromLatin1(m.mid(5).toHex());
        return QString::fromLatin1(m.toHex(' '));
    }

    QStringList traces() const
    {
        QStringList out;
        for (const QByteArray& m : messages)
            out.append(trace(m));
        return out;
    }

    // Every read address in order, "f241:0001".
    QStringList reads() const
    {
        QStringList out;
        for (const QByteArray& m : messages) {
            const QString line = trace(m);
            if (line.startsWith(QLatin1String("R ")))
                out.append(line.mid(2).split(QLatin1Char(' ')));
        }
        return out;
    }

    QList<QByteArray> messages;

private:
    WvDataManager* m_manager;
    QMetaObject::Connection m_connection;
};
