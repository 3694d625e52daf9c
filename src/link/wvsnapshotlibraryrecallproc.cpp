#include "wvsnapshotlibraryrecallproc.h"

#include "link/wvsystemdidsets.h"

WvSnapshotLibraryRecallProc::WvSnapshotLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
{
}

WvSnapshotLibraryRecallProc::~WvSnapshotLibraryRecallProc() = default;

QString WvSnapshotLibraryRecallProc::formType() const
{
    return QStringLiteral("snp ");
}

const QSet<quint16>& WvSnapshotLibraryRecallProc::didSet() const
{
    return WvSystemDidSets::set(WvSystemDidSets::KSnapshot);
}
