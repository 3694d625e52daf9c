#include "wvgatelibraryrecallproc.h"

#include "link/wvsystemdidsets.h"

WvGateLibraryRecallProc::WvGateLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
{
}

WvGateLibraryRecallProc::~WvGateLibraryRecallProc() = default;

QString WvGateLibraryRecallProc::formType() const
{
    return QStringLiteral("gtl ");
}

const QSet<quint16>& WvGateLibraryRecallProc::didSet() const
{
    return WvSystemDidSets::set(WvSystemDidSets::KGate);
}
