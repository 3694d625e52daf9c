#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads one graphic-EQ library entry.
class WvGEQLibraryRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvGEQLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvGEQLibraryRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
};
