// Members of the data manager's request side (module access, pages, key and
// LED handling, DCA spill, bus modes, stereo link, layer rebuild, bulk-packet
// appliers) that the screens and the inbound routing already call by their
// final names but that have no behaviour yet. Each names itself once in the
// log when first called, so a missing behaviour never goes unnoticed.
#include "wvdatamanager.h"

#include <QDebug>
#include <QSet>

#include "view/wvviewmanager.h"

namespace {
void notBuiltYet(const char* name)
{
    static QSet<QByteArray> reported;
    const QByteArray key(name);
    if (reported.contains(key))
        return;
    reported.insert(key);
    qDebug().noquote() << "WvDataManager::" + QString::fromLatin1(key) + ": not built yet";
}
} // namespace

// Until the request side takes the positions over, the view manager gets them.
void WvDataManager::faderPosChanged(QList<WvFaderHandler::FaderInfo> list)
{
    if (m_viewManager)
        m_viewManager->dispatchFaderPositions(list);
}



void WvDataManager::updateUserkeyLedHome4xSend()
{
    notBuiltYet("updateUserkeyLedHome4xSend");
}

void WvDataManager::loadedHome(int blockIndex)
{
    Q_UNUSED(blockIndex)
    notBuiltYet("loadedHome");
}

void WvDataManager::hardsim(QString arg_name, int arg_code, int arg_value)
{
    Q_UNUSED(arg_name)
    Q_UNUSED(arg_code)
    Q_UNUSED(arg_value)
    notBuiltYet("hardsim");
}

void WvDataManager::hardsim_fx(int chid, int param_index, QString arg_value)
{
    Q_UNUSED(chid)
    Q_UNUSED(param_index)
    Q_UNUSED(arg_value)
    notBuiltYet("hardsim_fx");
}

void WvDataManager::appSendsOnFaderStateTransition(int arg_bus)
{
    Q_UNUSED(arg_bus)
    notBuiltYet("appSendsOnFaderStateTransition");
}

void WvDataManager::appFinishSendsOnFaderState()
{
    notBuiltYet("appFinishSendsOnFaderState");
}

void WvDataManager::updateEncoderValJouGeButton(int channel, int value)
{
    Q_UNUSED(channel)
    Q_UNUSED(value)
    notBuiltYet("updateEncoderValJouGeButton");
}

void WvDataManager::updateEncoderValFineCtrl(int channel, int value)
{
    Q_UNUSED(channel)
    Q_UNUSED(value)
    notBuiltYet("updateEncoderValFineCtrl");
}

void WvDataManager::faderEmu(int channel, int value)
{
    Q_UNUSED(channel)
    Q_UNUSED(value)
    notBuiltYet("faderEmu");
}

void WvDataManager::refreshUserkeyLedHome4xSend()
{
    notBuiltYet("refreshUserkeyLedHome4xSend");
}

void WvDataManager::updateUserKeyLedSnapshotKey(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedSnapshotKey");
}

void WvDataManager::updateUserKeyLedSnapshotUndo(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedSnapshotUndo");
}

void WvDataManager::updateUserKeyLedSendsOnFaderKey(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedSendsOnFaderKey");
}

void WvDataManager::updateUserKeyLedFileSkipPrev(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedFileSkipPrev");
}

void WvDataManager::updateUserKeyLedFileSkipNext(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedFileSkipNext");
}

void WvDataManager::updateUserKeyLedFastForward(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedFastForward");
}

void WvDataManager::updateUserKeyLedRewind(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedRewind");
}

void WvDataManager::updateUserKeyLedMtrUndo(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedMtrUndo");
}

void WvDataManager::updateUserKeyLedInputSourceKey(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedInputSourceKey");
}

void WvDataManager::updateUserKeyLedInformationKey(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedInformationKey");
}

void WvDataManager::updateUserKeyLedLibraryKey(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedLibraryKey");
}

void WvDataManager::updateUserKeyLedLibraryUndo(int key)
{
    Q_UNUSED(key)
    notBuiltYet("updateUserKeyLedLibraryUndo");
}




















void WvDataManager::handleSoloKeyEvent(int index, char value)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    notBuiltYet("handleSoloKeyEvent");
}

void WvDataManager::handleSelectKeyEvent(int index, char value)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    notBuiltYet("handleSelectKeyEvent");
}

void WvDataManager::handleMiscKeyEvent(WvKeyHandler::eMiscKey type, char value)
{
    Q_UNUSED(type)
    Q_UNUSED(value)
    notBuiltYet("handleMiscKeyEvent");
}

void WvDataManager::handleUserKeyEvent(WvKeyHandler::eUserKey type, char value)
{
    Q_UNUSED(type)
    Q_UNUSED(value)
    notBuiltYet("handleUserKeyEvent");
}

void WvDataManager::handleLayerKeyEvent(WvKeyHandler::eLayerKey type, char value)
{
    Q_UNUSED(type)
    Q_UNUSED(value)
    notBuiltYet("handleLayerKeyEvent");
}

void WvDataManager::handleGpioInEvent(int index, char value, bool isEmber)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    Q_UNUSED(isEmber)
    notBuiltYet("handleGpioInEvent");
}

void WvDataManager::handleExtKeyEvent(WvKeyHandler::eExtKey type)
{
    Q_UNUSED(type)
    notBuiltYet("handleExtKeyEvent");
}

void WvDataManager::handleEncoderEvent(int index, bool isFine, int value)
{
    Q_UNUSED(index)
    Q_UNUSED(isFine)
    Q_UNUSED(value)
    notBuiltYet("handleEncoderEvent");
}





void WvDataManager::setLcdBrightnessToZero()
{
    notBuiltYet("setLcdBrightnessToZero");
}




void WvDataManager::handleUserKeyLedStatusChanged(int index, uchar status)
{
    Q_UNUSED(index)
    Q_UNUSED(status)
    notBuiltYet("handleUserKeyLedStatusChanged");
}

void WvDataManager::updateUserKeyLedSnapshot()
{
    notBuiltYet("updateUserKeyLedSnapshot");
}

void WvDataManager::updateUserKeyLedAutoMixer()
{
    notBuiltYet("updateUserKeyLedAutoMixer");
}

void WvDataManager::updateUserKeyLedAFV()
{
    notBuiltYet("updateUserKeyLedAFV");
}

void WvDataManager::updateUserKeyLedAll()
{
    notBuiltYet("updateUserKeyLedAll");
}

void WvDataManager::handleUserDefinedControlsEventScreen()
{
    notBuiltYet("handleUserDefinedControlsEventScreen");
}

void WvDataManager::updateDispDataMeterPacket1(QByteArray& data)
{
    Q_UNUSED(data)
    notBuiltYet("updateDispDataMeterPacket1");
}

void WvDataManager::updateDispDataMeterPacket2(QByteArray& data)
{
    Q_UNUSED(data)
    notBuiltYet("updateDispDataMeterPacket2");
}

void WvDataManager::updateDispDataMeterPacket3(QByteArray& data)
{
    Q_UNUSED(data)
    notBuiltYet("updateDispDataMeterPacket3");
}

void WvDataManager::updateChEditMeter(QByteArray& data)
{
    Q_UNUSED(data)
    notBuiltYet("updateChEditMeter");
}

void WvDataManager::updateAutoMixerMeter(QByteArray& data)
{
    Q_UNUSED(data)
    notBuiltYet("updateAutoMixerMeter");
}

void WvDataManager::handleSelectKeyPushEvent()
{
    notBuiltYet("handleSelectKeyPushEvent");
}

void WvDataManager::handleSelectKeyReleaseEvent()
{
    notBuiltYet("handleSelectKeyReleaseEvent");
}

void WvDataManager::onUserKeyChanged(int index)
{
    Q_UNUSED(index)
    notBuiltYet("onUserKeyChanged");
}

void WvDataManager::onRecallUndoRedoChanged(int status)
{
    Q_UNUSED(status)
    notBuiltYet("onRecallUndoRedoChanged");
}

void WvDataManager::onUserKeyLibraryRecallUndoRedoChanged()
{
    notBuiltYet("onUserKeyLibraryRecallUndoRedoChanged");
}

void WvDataManager::onFileSkipNextButtonPressedChanged()
{
    notBuiltYet("onFileSkipNextButtonPressedChanged");
}

void WvDataManager::onFileSkipPrevButtonPressedChanged()
{
    notBuiltYet("onFileSkipPrevButtonPressedChanged");
}

void WvDataManager::onWorking_rewChanged()
{
    notBuiltYet("onWorking_rewChanged");
}

void WvDataManager::onWorking_ffChanged()
{
    notBuiltYet("onWorking_ffChanged");
}

void WvDataManager::onMtrUndoRedoChanged()
{
    notBuiltYet("onMtrUndoRedoChanged");
}

int WvDataManager::setFaderMode(WvFaderHandler::FaderMode mode)
{
    Q_UNUSED(mode)
    notBuiltYet("setFaderMode");
    return -1;
}



