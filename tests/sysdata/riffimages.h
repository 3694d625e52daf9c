#pragma once

// Snapshot images for the reader tests: the built-in templates and small edits of them.
#include <QByteArray>
#include <QFile>
#include <QString>

#include "sysdata/rifflayout.h"

namespace RiffImages {

inline QString snapshotTemplatePath(int screens)
{
    return screens == 2
        ? QStringLiteral(":/remoteresources/preset_library/snapshot/preset/XA16/P001_00_Initial Data.snp7")
        : QStringLiteral(":/remoteresources/preset_library/snapshot/preset/XA24/P001_00_Initial Data.snp7");
}

inline QByteArray snapshotTemplate(int screens)
{
    QFile f(snapshotTemplatePath(screens));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray allSysDataTemplate(int screens)
{
    QFile f(screens == 2 ? QStringLiteral(":/remoteresources/asdbin/XA16/all_sys_data.bin")
                         : QStringLiteral(":/remoteresources/asdbin/XA24/all_sys_data.bin"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray chunk(const QByteArray& tag, const QByteArray& payload)
{
    QByteArray out = tag;
    out.append(char(payload.size())).append(char(payload.size() >> 8)).append(payload);
    if (payload.size() & 1)
        out.append('\0');
    return out;
}

// A snapshot image of the given chunks, with the size field the layout gives.
inline QByteArray image(const QByteArray& chunks, const char* form = "snp ")
{
    return RiffLayout::header(form, quint16(chunks.size())) + chunks;
}

inline QByteArray modelChunk(int model)
{
    QByteArray code(4, '\0');
    RiffLayout::putLE32(code, 0, quint32(model));
    return chunk("MDLN", code);
}

// Every chunk of `data` with `tag` replaced by `payload` (dropped when `drop`).
inline QByteArray edited(const QByteArray& data, const QByteArray& tag, const QByteArray& payload,
                         bool drop = false)
{
    QByteArray chunks;
    RiffLayout::Chunk c;
    for (int pos = RiffLayout::kHeaderSize; RiffLayout::chunkAt(data, pos, c);
         pos = RiffLayout::nextChunk(pos, c.length)) {
        if (c.tag == tag) {
            if (!drop)
                chunks += chunk(tag, payload);
        } else {
            chunks += chunk(c.tag, data.mid(c.payload(), c.available));
        }
    }
    return image(chunks, data.mid(RiffLayout::kFormOffset, 4).constData());
}

inline QByteArray payloadOf(const QByteArray& data, const QByteArray& tag)
{
    RiffLayout::Chunk c;
    for (int pos = RiffLayout::kHeaderSize; RiffLayout::chunkAt(data, pos, c);
         pos = RiffLayout::nextChunk(pos, c.length)) {
        if (c.tag == tag)
            return data.mid(c.payload(), c.available);
    }
    return QByteArray();
}

inline QByteArray le32(qint32 v)
{
    QByteArray out(4, '\0');
    RiffLayout::putLE32(out, 0, quint32(v));
    return out;
}

} // namespace RiffImages
