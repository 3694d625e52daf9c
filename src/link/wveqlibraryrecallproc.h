#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads one EQ library entry.
class WvEQLibraryRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvEQLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvEQLibraryRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
};
