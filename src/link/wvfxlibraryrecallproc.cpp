#include "wvfxlibraryrecallproc.h"

#include "link/wvsystemdidsets.h"

WvFXLibraryRecallProc::WvFXLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent)
    : WvSystemDataRecallProc(dataFormat, secondCode, manager, parent)
{
}

WvFXLibraryRecallProc::~WvFXLibraryRecallProc() = default;

QString WvFXLibraryRecallProc::formType() const
{
    return QStringLiteral("fxl ");
}

const QSet<quint16>& WvFXLibraryRecallProc::didSet() const
{
    return WvSystemDidSets::set(WvSystemDidSets::KEffect);
}
