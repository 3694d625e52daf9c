#pragma once

#include "link/wvsystemdatarecallproc.h"

// Downloads one effect library entry.
class WvFXLibraryRecallProc : public WvSystemDataRecallProc
{
    Q_OBJECT
public:
    WvFXLibraryRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvFXLibraryRecallProc() override;

    QString formType() const override;
    const QSet<quint16>& didSet() const override;
};
