#pragma once

#include <QObject>

// One key switch of the console surface: its state and the status and colour of its LED.
class WvKeySW : public QObject
{
    Q_OBJECT
public:
    explicit WvKeySW(QObject* parent = nullptr);

    quint8 ledColor = 255;
    quint8 keyState = 0;
    quint8 ledStatus = 0;
};
