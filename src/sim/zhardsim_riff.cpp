// Snapshot and all-system-data images of the running model: a built-in
// template whose chunk payloads are overwritten with the bank's values.
#include "zhardsim.h"

#include <QDebug>
#include <QFile>

#include "did/firmwareparams.h"
#include "did/kvdidbank.h"
#include "sysdata/rifflayout.h"

namespace {

using RiffLayout::putLE32;

// Little-endian bytes as a signed value of their width (1, 2 or 4 bytes).
qint32 decode(const QByteArray& bytes)
{
    switch (bytes.size()) {
    case 1:
        return qint8(bytes[0]);
    case 2:
        return qint16(quint8(bytes[0]) | quint8(bytes[1]) << 8);
    case 4:
        return qint32(quint8(bytes[0]) | quint8(bytes[1]) << 8 | quint8(bytes[2]) << 16
                      | quint32(quint8(bytes[3])) << 24);
    default:
        return 0;
    }
}

QByteArray encode(qint32 value, int width)
{
    QByteArray out(width, '\0');
    for (int i = 0; i < width; ++i)
        out[i] = char(quint32(value) >> (8 * i));
    return out;
}

bool keptAsTemplate(const QByteArray& tag)
{
    static const char* const kKept[] = {"AZKV", "F281", "E10C", "E10D", "E2D2", "E2E4",
                                        "F005", "F006", "F007", "F008", "F009"};
    if (tag.startsWith('V'))
        return true;
    for (const char* k : kKept) {
        if (tag == k)
            return true;
    }
    return false;
}

// dB start and end levels of the recorder's auto-record as the console's steps.
qint32 xrwtLevelStep(qint32 dB)
{
    static const int kSteps[][2] = {{-128, 0}, {-72, 9}, {-66, 8}, {-60, 7}, {-54, 6},
                                    {-48, 5},  {-42, 4}, {-36, 3}, {-30, 2}, {-24, 1}};
    for (const auto& s : kSteps) {
        if (s[0] == dB)
            return s[1];
    }
    return dB;
}

} // namespace

QString ZHardSim::snapshotTemplatePath(int nScreens)
{
    return nScreens == 2
        ? QStringLiteral(":/remoteresources/preset_library/snapshot/preset/XA16/P001_00_Initial Data.snp7")
        : QStringLiteral(":/remoteresources/preset_library/snapshot/preset/XA24/P001_00_Initial Data.snp7");
}

QString ZHardSim::allSysDataTemplatePath(int nScreens)
{
    return nScreens == 2 ? QStringLiteral(":/remoteresources/asdbin/XA16/all_sys_data.bin")
                         : QStringLiteral(":/remoteresources/asdbin/XA24/all_sys_data.bin");
}

void ZHardSim::makeSnapshotRiff(int model, QByteArray& image)
{
    makeRIFF(model, image, snapshotTemplatePath(g_didbank ? g_didbank->nScreens() : 2));
}

void ZHardSim::makeAllSysDataRiff(int model, QByteArray& image)
{
    makeRIFF(model, image, allSysDataTemplatePath(g_didbank ? g_didbank->nScreens() : 2));
}

void ZHardSim::getValue(QByteArray& out, quint32 didAddress) const
{
    out.clear();
    const quint16 group = quint16(didAddress >> 16);
    if (group == 0xE05E && quint16(didAddress) == 7) {
        out = QByteArray(1, '\0');
        return;
    }
    // The bank keeps the older router layout under its current groups, as its width hashes
    // read it; without this the legacy router chunks would come out empty.
    const quint32 asked = didAddress;
    if (group == 0xE2D0 || group == 0xE2D1)
        didAddress = quint32(group + 3) << 16 | quint16(didAddress);
    KvDidBank* bank = g_didbank;
    if (bank) {
        if (const QByteArray* bytes = bank->bytesValue(didAddress)) {
            out = *bytes;
            return;
        }
        qint32 v = 0;
        if (bank->has2(didAddress) && bank->value(didAddress, v)) {
            out = encode(v, 2);
            return;
        }
        if (bank->has1(didAddress) && bank->value(didAddress, v)) {
            out = encode(v, 1);
            return;
        }
        if (bank->has4(didAddress) && bank->value(didAddress, v)) {
            out = encode(v, 4);
            return;
        }
    }
    qWarning().noquote() << "/x1b[41mERROR NO DID/x1b[m" << QString::number(asked, 16);
}

void ZHardSim::makeRiff_setFX(QByteArray& image, int offset, int slot) const
{
    if (offset < 0 || offset + 48 * 4 > image.size())
        return;
    KvDidBank* bank = g_didbank;
    for (int unit = 0; unit < 4; ++unit) {
        for (int type = 0; type < 12; ++type)
            putLE32(image, offset + 4 * (unit * 12 + type), bank ? bank->fxParam(unit, type, slot) : 0);
    }
}

namespace {

// Writes one chunk's payload from the bank; the payload is image[P, P + L).
class ChunkWriter
{
public:
    ChunkWriter(const ZHardSim& sim, QByteArray& image, int model, const QByteArray& tag, int payload,
                int length)
        : m_sim(sim), m_image(image), m_model(model), m_tag(tag), m_payload(payload), m_length(length)
    {
    }

    void write()
    {
        const quint16 group = RiffLayout::tagGroup(m_tag);
        const bool ok = group != 0;
        const FirmwareParam* row = ok ? KvDidBank::parameterRow(group) : nullptr;
        const ParamDescriptor* desc = ok ? KvDidBank::imageChunkLayout(group) : nullptr;
        m_group = group;
        // The special groups address fixed indexes and need no descriptor; several of them
        // (texts, layer names) have none and would otherwise keep the template's bytes.
        if (ok && row && writeSpecial())
            return;
        if (!ok || group == 0 || !row || !desc) {
            qWarning().noquote() << "tag:" << QString::fromLatin1(m_tag)
                                 << "ERROR -------------------------------------------";
            return;
        }
        if (row->type == kPT_Bool)
            writeFlags(row->count, desc);
        else
            writeValues(row->count, desc);
    }

private:
    QByteArray value(int index) const
    {
        QByteArray v;
        m_sim.getValue(v, quint32(m_group) << 16 | quint16(index));
        return v;
    }
    // Copies bytes into the payload from offset `at`, never past its end.
    int put(int at, const QByteArray& bytes, int n)
    {
        n = qMin(n, m_length - at);
        for (int i = 0; i < n; ++i)
            m_image[m_payload + at + i] = i < bytes.size() ? bytes[i] : '\0';
        return qMax(n, 0);
    }

    bool writeSpecial()
    {
        const quint16 g = m_group;
        if (g == 0xF105) {
            int at = 0;
            for (int i = 0; i <= 6; ++i) {
                const QByteArray name = value(i);
                at += put(at, name, qMin(17, int(name.size())));
            }
            return true;
        }
        if ((g >= 0xF213 && g <= 0xF216) || (g >= 0xF382 && g <= 0xF384) || (g >= 0xE360 && g <= 0xE363)) {
            const QByteArray v = value(0);
            put(0, v, int(v.size()));
            return true;
        }
        if (g == 0xF230 || g == 0xF101) {
            const QByteArray v = value(0);
            put(0, v, qMin(int(v.size()), m_length - 1)); // the last byte stays
            return true;
        }
        if (g == 0xF100 || (g >= 0xF10A && g <= 0xF110)) {
            QByteArray v;
            m_sim.getValue(v, quint32(0xF100) << 16 | quint16(g == 0xF100 ? 0 : g - 0xF109));
            if (m_model == 0) {
                for (int i = 32; i < v.size(); ++i)
                    v[i] = char(0xFF);
            }
            put(0, v, int(v.size()));
            return true;
        }
        return false;
    }

    qint32 adjusted(int index, qint32 v) const
    {
        if (m_group == 0xF761 || m_group == 0xF762)
            return xrwtLevelStep(v);
        if (m_model != 0)
            return v;
        if (m_group == 0xE2D0 && v >= 17 && v <= 24)
            return 0;
        if ((m_group == 0xE101 || m_group == 0xE108) && index > 16)
            return 0;
        if (m_group == 0xE100 && index > 16)
            return 12;
        return v;
    }

    void writeValues(int count, const ParamDescriptor* desc)
    {
        int size = 0;
        const quint16 g = m_group;
        if ((g >= 0xF204 && g <= 0xF207) || g == 0xF2C1 || g == 0xF600 || g == 0xF601) {
            size = 16;
            count = m_length / 16;
        } else if (g == 0xF218) {
            size = 16;
            count = m_length / 16;
        } else if (g == 0xF76A) {
            size = 9;
            count = 1;
        } else {
            if (count <= 0) {
                qWarning().noquote() << QString::number(g, 16) << "ERROR count" << count;
                return;
            }
            size = m_length / count;
            if (m_length % count)
                qWarning().noquote() << QString::number(g, 16) << "ERROR size" << m_length << "count" << count;
        }
        int written = 0;
        int at = 0;
        for (const ParamRange* r = desc->ranges; r && r->first != -1 && written < count; ++r) {
            for (int index = r->first; index <= r->last && written < count; ++index) {
                QByteArray v = value(index);
                const bool adjust = v.size() == 1 || v.size() == 2 || v.size() == 4;
                if (adjust)
                    v = encode(adjusted(index, decode(v)), int(v.size()));
                if (at + size > m_length) {
                    qWarning().noquote() << QString::number(g, 16) << "ERROR over chunk size" << m_length;
                    return;
                }
                at += put(at, v, size);
                ++written;
            }
        }
        finish(at, written, count);
    }

    void writeFlags(int count, const ParamDescriptor* desc)
    {
        int at = 0;
        int bits = 0;
        quint8 pending = 0;
        int flags = 0;
        auto add = [&](bool on) {
            RiffLayout::setBitAt(reinterpret_cast<char*>(&pending), bits, on);
            ++flags;
            if (++bits == 8) {
                if (at < m_length)
                    m_image[m_payload + at++] = char(pending);
                bits = 0;
                pending = 0;
            }
        };
        for (const ParamRange* r = desc->ranges; r && r->first != -1 && flags < count; ++r) {
            for (int index = r->first; index <= r->last && flags < count; ++index) {
                const QByteArray v = value(index);
                if (m_group == 0xF77C) {
                    add(v.size() > 0 && v[0] != 0);
                    add(v.size() > 1 && v[1] != 0);
                } else if (m_group == 0xE343) {
                    add(false);
                } else {
                    add(adjusted(index, decode(v)) != 0);
                }
            }
        }
        if (bits > 0 && at < m_length)
            m_image[m_payload + at++] = char(pending);
        finish(at, flags, count);
    }

    void finish(int at, int written, int count)
    {
        if (at >= m_length)
            return;
        qWarning().noquote() << QString::number(m_group, 16) << "SLIP DAMAGE" << written << count
                             << "(chunk_size-saveSize)" << m_length - at;
        if (m_group == 0xE30B)
            return;
        for (int i = at; i < m_length; ++i)
            m_image[m_payload + i] = '\0';
    }

    const ZHardSim& m_sim;
    QByteArray& m_image;
    const int m_model;
    const QByteArray m_tag;
    const int m_payload;
    const int m_length;
    quint16 m_group = 0;
};

} // namespace

void ZHardSim::makeRIFF(int model, QByteArray& image, const QString& templatePath)
{
    if (g_didbank)
        g_didbank->copyAllLinkedPairs();
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // Callers store what they were given, so this must stand out in the log.
        qCritical().noquote() << "ERROR Fail to config file open ------------------" << templatePath;
        return;
    }
    image = file.readAll();
    if (image.size() <= RiffLayout::kHeaderSize)
        return;
    int offset = RiffLayout::kHeaderSize;
    RiffLayout::Chunk chunk;
    while (RiffLayout::chunkAt(image, offset, chunk)) {
        const QByteArray& tag = chunk.tag;
        const int length = chunk.length;
        const int payload = chunk.payload();
        qDebug().noquote() << "tag:" << QString::fromLatin1(tag);
        if (chunk.available < length) {
            qWarning().noquote() << "tag:" << QString::fromLatin1(tag) << "ERROR chunk runs past the image"
                                 << length;
            break;
        }
        if (tag == "E2D5" || tag == "E2D8" || tag == "E2D9" || tag == "F23B" || tag == "F754") {
            // kept as the template has it
        } else if (tag == "MDLN") {
            if (length >= 4)
                putLE32(image, payload, quint32(model));
        } else if (tag >= "V00E" && tag <= "V015" && tag.size() == 4) {
            if (length >= 48 * 4)
                makeRiff_setFX(image, payload, tag.mid(1).toInt(nullptr, 16) - 0x00E);
        } else if (keptAsTemplate(tag)) {
            // console-internal values without a DID
        } else if (tag.toUpper() == "F104") {
            static const char kSelectedLayerBlock[] = {0, 1, 2, 0, 0, 0, 0, 1, 2};
            for (int i = 0; i < qMin(length, 9); ++i)
                image[payload + i] = kSelectedLayerBlock[i];
        } else {
            ChunkWriter(*this, image, model, tag, payload, length).write();
        }
        offset = RiffLayout::nextChunk(offset, length);
    }
}
