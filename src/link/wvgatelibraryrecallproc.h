#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads one gate / expander / de-esser library entry.
class WvGateLibraryRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvGateLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvGateLibraryRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
};
