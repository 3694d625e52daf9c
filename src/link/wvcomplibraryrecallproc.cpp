#include "wvcomplibraryrecallproc.h"

#include "link/wvsystemdidsets.h"

WvCompLibraryRecallProc::WvCompLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
{
}

WvCompLibraryRecallProc::~WvCompLibraryRecallProc() = default;

QString WvCompLibraryRecallProc::formType() const
{
    return QStringLiteral("cml ");
}

const QSet<quint16>& WvCompLibraryRecallProc::didSet() const
{
    return WvSystemDidSets::set(WvSystemDidSets::KComp);
}
