#include "wvproc.h"

WvProc::WvProc(QObject* parent)
    : QObject(parent)
{
}

WvProc::~WvProc() = default;

void WvProc::procResRC(char, ushort, char) {}
void WvProc::procResRD(quint32) {}
void WvProc::procResRU(quint32, quint32) {}
void WvProc::procResTD(uchar, QByteArray&) {}
void WvProc::procResRTE(QByteArray&) {}

void WvProc::resRC(char type, ushort routineId, char routineStatus)
{
    procResRC(type, routineId, routineStatus);
}

void WvProc::resRD(quint32 blockLength)
{
    procResRD(blockLength);
}

void WvProc::resRU(quint32 blockLength, quint32 totalDataSize)
{
    procResRU(blockLength, totalDataSize);
}

void WvProc::resTD(uchar blockSeqCounter, QByteArray& data)
{
    procResTD(blockSeqCounter, data);
}

void WvProc::resRTE(QByteArray& data)
{
    procResRTE(data);
}
