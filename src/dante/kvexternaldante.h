#pragma once

#include <QObject>

// External Dante I/O devices seen by the console.
class KvExternalDante : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kNoDevice = 0xFFFF;

    explicit KvExternalDante(QObject* parent = nullptr);
    ~KvExternalDante() override;

    // Device index under temporary preamp control, per screen 0-3.
    quint16 tempPreampControlDevice(int screenId) const;
    void setTempPreampControlDevice(int screenId, quint16 device);

private:
    quint16 m_tempPreampDevice[4] = {kNoDevice, kNoDevice, kNoDevice, kNoDevice};
};
