#include "wvgeqlibraryrecallproc.h"

#include "link/wvsystemdidsets.h"

WvGEQLibraryRecallProc::WvGEQLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
{
}

WvGEQLibraryRecallProc::~WvGEQLibraryRecallProc() = default;

QString WvGEQLibraryRecallProc::formType() const
{
    return QStringLiteral("gel ");
}

const QSet<quint16>& WvGEQLibraryRecallProc::didSet() const
{
    return WvSystemDidSets::set(WvSystemDidSets::KGraphicEq);
}
