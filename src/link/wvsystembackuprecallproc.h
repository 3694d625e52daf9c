#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads the system backup ("ALL "): every group, or every group but the
// network settings.
class WvSystemBackupRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvSystemBackupRecallProc(int dataFormat, int secondCode, WvDataManager* manager, bool includeNetworkSettings,
                             QObject* parent = nullptr);
    ~WvSystemBackupRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
    bool acceptsDid(int group) const override;
    bool includeNetworkSettings() const { return m_includeNetworkSettings; }

private:
    bool m_includeNetworkSettings;
};
