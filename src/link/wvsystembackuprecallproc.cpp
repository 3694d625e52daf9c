#include "wvsystembackuprecallproc.h"

#include "link/wvsystemdidsets.h"

WvSystemBackupRecallProc::WvSystemBackupRecallProc(int dataFormat, int secondCode, WvDataManager* manager,
                                                   bool includeNetworkSettings, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
    , m_includeNetworkSettings(includeNetworkSettings)
{
}

WvSystemBackupRecallProc::~WvSystemBackupRecallProc() = default;

QString WvSystemBackupRecallProc::formType() const
{
    return QStringLiteral("ALL ");
}

const QSet<quint16>& WvSystemBackupRecallProc::didSet() const
{
    static const QSet<quint16> none;
    return none;
}

bool WvSystemBackupRecallProc::acceptsDid(int group) const
{
    if (m_includeNetworkSettings)
        return true;
    return !(group >= 0 && group <= 0xFFFF
             && WvSystemDidSets::set(WvSystemDidSets::KNetworkExclusion).contains(quint16(group)));
}
