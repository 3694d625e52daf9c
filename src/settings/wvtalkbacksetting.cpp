#include "wvtalkbacksetting.h"

#include "model/wvinputsource.h"

WvTalkBackSetting::WvTalkBackSetting(QObject* parent)
    : QObject(parent)
{
}

WvTalkBackSetting::~WvTalkBackSetting() = default;

QObject* WvTalkBackSetting::inputSrcObject() const
{
    return m_inputSrc;
}

QObject* WvTalkBackSetting::tb2InputSrcObject() const
{
    return m_tb2InputSrc;
}

void WvTalkBackSetting::setInputSrc(WvInputSource* source)
{
    if (m_inputSrc == source)
        return;
    m_inputSrc = source;
    Q_EMIT inputSrcChanged();
}

void WvTalkBackSetting::setTb2InputSrc(WvInputSource* source)
{
    if (m_tb2InputSrc == source)
        return;
    m_tb2InputSrc = source;
    Q_EMIT tb2InputSrcChanged();
}

void WvTalkBackSetting::setSw(bool on)
{
    if (m_sw == on)
        return;
    m_sw = on;
    Q_EMIT swChanged(on);
}
