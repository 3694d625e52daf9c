#include "kvfxparams.h"

KvFxParams::KvFxParams(QObject* parent)
    : QObject(parent)
    , m_libraryName(kUnits)
{
}

KvFxParams::~KvFxParams() = default;

void KvFxParams::setLibraryName(int unit, const QString& name)
{
    if (unit < 0 || unit >= m_libraryName.size() || m_libraryName.at(unit) == name)
        return;
    m_libraryName[unit] = name;
    Q_EMIT libraryNameChanged();
}

double KvFxParams::getFxParamValue_app(double x, int fxType, int paramNo) const
{
    Q_UNUSED(fxType)
    Q_UNUSED(paramNo)
    // Without the text tables the typed number is taken as the stored value.
    return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
}

QString KvFxParams::doubleToText(double value, int fxType, int paramNo) const
{
    Q_UNUSED(value)
    Q_UNUSED(fxType)
    Q_UNUSED(paramNo)
    return QString();
}
