#pragma once

#include <QObject>

class WvInputSource;

// Talkback setup of the console.
class WvTalkBackSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* inputSrc READ inputSrcObject NOTIFY inputSrcChanged)
    Q_PROPERTY(QObject* tb2InputSrc READ tb2InputSrcObject NOTIFY tb2InputSrcChanged)
    Q_PROPERTY(bool sw READ sw WRITE setSw NOTIFY swChanged)
public:
    explicit WvTalkBackSetting(QObject* parent = nullptr);
    ~WvTalkBackSetting() override;

    WvInputSource* inputSrc() const { return m_inputSrc; }
    void setInputSrc(WvInputSource* source);
    WvInputSource* tb2InputSrc() const { return m_tb2InputSrc; }
    void setTb2InputSrc(WvInputSource* source);
    bool sw() const { return m_sw; }
    void setSw(bool on);

Q_SIGNALS:
    void inputSrcChanged();
    void tb2InputSrcChanged();
    void swChanged(bool sw);

private:
    QObject* inputSrcObject() const;
    QObject* tb2InputSrcObject() const;

    WvInputSource* m_inputSrc = nullptr;
    WvInputSource* m_tb2InputSrc = nullptr;
    bool m_sw = false;
};
