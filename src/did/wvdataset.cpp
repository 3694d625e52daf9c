#include "did/wvdataset.h"

WvDataSet::WvDataSet(QObject* parent)
    : QObject(parent)
{
}

WvDataSet::~WvDataSet() = default;

int WvDataSet::value(WvDid::DID did) const
{
    return m_values.value(did, 0);
}

int WvDataSet::valueWithDefault(WvDid::DID did, int defaultValue) const
{
    return m_values.value(did, defaultValue);
}

QString WvDataSet::string(WvDid::DID did) const
{
    return m_strings.value(did);
}

double WvDataSet::doubleValue(WvDid::DID did) const
{
    return m_doubles.value(did, 0.0);
}

bool WvDataSet::contains(WvDid::DID did) const
{
    return m_values.contains(did) || m_doubles.contains(did) || m_strings.contains(did);
}

void WvDataSet::assign(const WvDataSet& other)
{
    m_values = other.m_values;
    m_strings = other.m_strings;
}
