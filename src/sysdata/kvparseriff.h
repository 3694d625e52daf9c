#pragma once

#include <QObject>

class WvDataManager;

// Reads snapshot RIFF images and applies them to the model.
class KvParseRiff : public QObject
{
    Q_OBJECT
public:
    KvParseRiff(WvDataManager* manager, QObject* parent);
    ~KvParseRiff() override;

    // While set (and the on-air inhibit is enabled) the inhibited groups are skipped.
    bool onAir() const { return m_onAir; }
    void setOnAir(bool onAir) { m_onAir = onAir; }

private:
    WvDataManager* m_manager;
    bool m_onAir = false;
};
