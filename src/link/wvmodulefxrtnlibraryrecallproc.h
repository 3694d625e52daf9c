#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads one FX-return module library entry.
class WvModuleFxRtnLibraryRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvModuleFxRtnLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvModuleFxRtnLibraryRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
};
