// Small services of single screens: library actions of the online library
// screens, the on-screen keyboard's clipboard bridge, the custom-layer names and
// the analyser bands of the DSP application.
#include "wvdatamanager.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QtEndian>

#include <algorithm>
#include <iterator>

#include "did/didaddress.h"
#include "names/kvcustomlayername.h"
#include "surface/wvrtadata.h"
#include "surface/wvrtadatamanager.h"

using DidAddress::address;

namespace {
// Request DID of each library type; the DID's index carries the action.
constexpr quint16 kLibraryRequestDids[] = {
    WvDid::KDID_AppEqRequestAction,          WvDid::KDID_AppGateRequestAction,
    WvDid::KDID_AppCompRequestAction,        WvDid::KDID_AppGeqRequestAction,
    WvDid::KDID_AppFxRequestAction,          WvDid::KDID_AppModuleInputRequestAction,
    WvDid::KDID_AppModuleOutputRequestAction, WvDid::KDID_AppModuleFxRequestAction,
    WvDid::KDID_AppUDCRequestAction,
};
constexpr int kLibraryBlockSize = 25;
constexpr int kLibraryNameOffset = 8;
constexpr int kLibraryNameChars = 17;
constexpr int kCustomLayerRecordSize = 17;
constexpr int kCustomLayerNameChars = 16;

// Latin-1 ('?' for other characters), cut to `chars` and zero-padded into `out`.
void putLatin1(QByteArray& out, int offset, const QString& text, int chars)
{
    const QByteArray bytes = text.left(chars).toLatin1();
    std::copy(bytes.begin(), bytes.end(), out.begin() + offset);
}

bool controlHeld()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        && (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
}
} // namespace

void WvDataManager::appRequestLibAction(int libraryType, int action, int number, int second, int third,
                                        const QString& name)
{
    if (libraryType < 0 || libraryType >= int(std::size(kLibraryRequestDids))) {
        qDebug() << "appRequestLibAction" << "OoR:arg_libtype" << libraryType;
        return;
    }
    QByteArray block(kLibraryBlockSize, '\0');
    auto* bytes = reinterpret_cast<uchar*>(block.data());
    qToLittleEndian<qint32>(number, bytes);
    qToLittleEndian<quint16>(quint16(second), bytes + 4);
    qToLittleEndian<quint16>(quint16(third), bytes + 6);
    putLatin1(block, kLibraryNameOffset, name, kLibraryNameChars);
    sendBytes(address(kLibraryRequestDids[libraryType], action), block);
}

// The keyboard's copy and paste work only while Ctrl is held. The text itself
// never goes to the log: it may be a password.
QString WvDataManager::getClipboard()
{
    qDebug() << "QString WvDataManager::getClipboard()";
    if (!controlHeld())
        return QString();
    const QString text = QGuiApplication::clipboard()->text();
    qDebug() << "getClipboard" << "length" << text.size();
    return text;
}

void WvDataManager::setClipboard(QString arg)
{
    qDebug() << "void WvDataManager::setClipboard(QString)" << "length" << arg.size();
    if (!controlHeld())
        return;
    QGuiApplication::clipboard()->setText(arg);
}

void WvDataManager::setCustomLayerNameList(QString str1, QString str2, QString str3, QString str4, QString str5,
                                           QString str6, QString str7)
{
    const QStringList names{str1, str2, str3, str4, str5, str6, str7};
    qDebug() << "setCustomLayerNameList" << names;
    if (m_customLayerName)
        m_customLayerName->setAllNames(names);
    for (int i = 0; i < names.size(); ++i) {
        QByteArray record(kCustomLayerRecordSize, '\0');
        putLatin1(record, 0, names.at(i), kCustomLayerNameChars);
        sendBytes(address(WvDid::KDID_CustomLayerName, i), record);
    }
}

void WvDataManager::updateRtaDataFromDspApp(int ch, QList<double> newBandData, qlonglong elapsedTimeForRtaMeter)
{
    if (!m_rta || ch < 0 || ch >= m_rta->rtaData().size())
        return;
    if (auto* data = qobject_cast<WvRtaData*>(m_rta->rtaData().at(ch)))
        data->setBands(newBandData, elapsedTimeForRtaMeter);
}
