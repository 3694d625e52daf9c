#pragma once

#include <QObject>

class WvDataManager;

// External Dante I/O devices seen by the console.
class KvExternalDante : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kNoDevice = 0xFFFF;

    explicit KvExternalDante(QObject* parent = nullptr);
    KvExternalDante(WvDataManager* manager, QObject* parent);
    ~KvExternalDante() override;

    // Device index under temporary preamp control, per screen 0-3.
    quint16 tempPreampControlDevice(int screenId) const;
    void setTempPreampControlDevice(int screenId, quint16 device);

private:
    WvDataManager* m_manager = nullptr;
    quint16 m_tempPreampDevice[4] = {kNoDevice, kNoDevice, kNoDevice, kNoDevice};
};
