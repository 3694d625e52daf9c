#include "kvrecplay.h"

#include <QDebug>

#include <cmath>

#include "recorder/kvrecwavmain.h"

KvRecPlay::KvRecPlay(QObject* parent)
    : QObject(parent)
    , m_recWavMain(new KvRecWavMain(this))
{
}

KvRecPlay::KvRecPlay(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_recWavMain(new KvRecWavMain(this))
{
}

KvRecPlay::~KvRecPlay() = default;

void KvRecPlay::setRecorderInputTrim(double dB)
{
    const double rounded = std::round(dB * 10.0) / 10.0;
    if (m_recorderInputTrim == rounded)
        return;
    m_recorderInputTrim = rounded;
    Q_EMIT recorderInputTrimChanged();
}

void KvRecPlay::setPlayStatus(int status)
{
    m_playStatus = status;
    Q_EMIT playStatusChanged(status);
}

QObject* KvRecPlay::recWavMainObject() const
{
    return m_recWavMain;
}

void KvRecPlay::setIsFileSkipNextButtonPressed(bool pressed)
{
    if (m_isFileSkipNextButtonPressed == pressed)
        return;
    m_isFileSkipNextButtonPressed = pressed;
    Q_EMIT isFileSkipNextButtonPressedChanged();
}

void KvRecPlay::setIsFileSkipPrevButtonPressed(bool pressed)
{
    if (m_isFileSkipPrevButtonPressed == pressed)
        return;
    m_isFileSkipPrevButtonPressed = pressed;
    Q_EMIT isFileSkipPrevButtonPressedChanged();
}

void KvRecPlay::setIsWorking_ff(bool on)
{
    if (m_isWorking_ff == on)
        return;
    m_isWorking_ff = on;
    Q_EMIT working_ffChanged();
}

void KvRecPlay::setIsWorking_rew(bool on)
{
    if (m_isWorking_rew == on)
        return;
    m_isWorking_rew = on;
    Q_EMIT working_rewChanged();
}

void KvRecPlay::releaseFF()
{
    if (m_ffHoldTimer.isActive()) {
        qDebug() << "Release No Holding(FF)";
        m_ffReleased = true;
        return;
    }
    qDebug() << "Release Holding(FF)";
    m_ffRepeatTimer.stop();
    setIsWorking_ff(false);
}

void KvRecPlay::releaseREW()
{
    if (m_rewHoldTimer.isActive()) {
        qDebug() << "Release No Holding(REW)";
        m_rewReleased = true;
        return;
    }
    qDebug() << "Release Holding(REW)";
    m_rewRepeatTimer.stop();
    setIsWorking_rew(false);
}

void KvRecPlay::stopFF()
{
    m_ffHoldTimer.stop();
    m_ffRepeatTimer.stop();
    m_ffReleased = false;
    setIsWorking_ff(false);
}

void KvRecPlay::stopREW()
{
    m_rewHoldTimer.stop();
    m_rewRepeatTimer.stop();
    m_rewReleased = false;
    setIsWorking_rew(false);
}
