#pragma once

#include <QObject>

// The console's parameter memory for the offline editor.
class KvDidBank : public QObject
{
    Q_OBJECT
public:
    explicit KvDidBank(QObject* parent = nullptr);
    ~KvDidBank() override;

    void setNScreens(int nScreens);
    int nScreens() const { return m_nScreens; }

private:
    int m_nScreens = 0;
};

// The process-wide bank; null until start-up (or the data manager) creates it.
extern KvDidBank* g_didbank;
