#include "wveqlibraryrecallproc.h"

#include "link/wvsystemdidsets.h"

WvEQLibraryRecallProc::WvEQLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
{
}

WvEQLibraryRecallProc::~WvEQLibraryRecallProc() = default;

QString WvEQLibraryRecallProc::formType() const
{
    return QStringLiteral("eql ");
}

const QSet<quint16>& WvEQLibraryRecallProc::didSet() const
{
    return WvSystemDidSets::set(WvSystemDidSets::KEq);
}
