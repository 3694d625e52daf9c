#include "wvcopydata.h"

WvCopyData::WvCopyData(QObject* parent)
    : QObject(parent)
{
}

WvCopyData::~WvCopyData() = default;

void WvCopyData::clear()
{
    m_intValues.clear();
    m_stringValues.clear();
    m_doubleValues.clear();
    m_sourceChannel = kNoChannel;
    m_geqGains = QList<int>(kGeqBands, 0);
}

void WvCopyData::assign(const WvCopyData& other)
{
    m_sourceChannel = other.m_sourceChannel;
    m_intValues = other.m_intValues;
    m_stringValues = other.m_stringValues;
    m_doubleValues = other.m_doubleValues;
    m_geqGains = other.m_geqGains;
}
