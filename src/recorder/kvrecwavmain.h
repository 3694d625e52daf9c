#pragma once

#include <QObject>

// The wave recorder of the 2-track recorder: its recording state.
class KvRecWavMain : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int recStatus READ recStatus WRITE setRecStatus NOTIFY recStatusChanged)
public:
    explicit KvRecWavMain(QObject* parent = nullptr);
    ~KvRecWavMain() override;

    int recStatus() const { return m_recStatus; }
    void setRecStatus(int status);

Q_SIGNALS:
    void recStatusChanged();

private:
    int m_recStatus = 0;
};
