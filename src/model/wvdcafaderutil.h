#pragma once

#include <QObject>

class WvDcaFaderUtil : public QObject
{
    Q_OBJECT
public:
    explicit WvDcaFaderUtil(QObject* parent = nullptr);
    ~WvDcaFaderUtil() override;
};
