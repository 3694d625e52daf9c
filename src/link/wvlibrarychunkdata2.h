#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class WvDataManager;

// Builds, searches and edits library chunk images in memory: "RIFF", a 16-bit
// little-endian size (total length minus 6), a four-character form tag, then
// items of a four-character id, a 16-bit little-endian length, the data and a
// pad byte after an odd length. The arrays belong to the caller; the codec
// keeps no state between calls. Every walk stays inside the array whatever
// the size field or an item length claims.
class WvLibraryChunkData2 : public QObject
{
    Q_OBJECT
public:
    enum Result : int {
        KOk = 0,
        KNotRiff = -1,
        KNotFound = -2,
    };

    static constexpr int kHeaderSize = 10;
    static constexpr int kItemHeaderSize = 6;
    // The 16-bit length and size fields limit an item and a whole image.
    static constexpr int kMaxItemData = 0xFFFF;
    static constexpr int kMaxImageSize = 0xFFFF + 6;

    explicit WvLibraryChunkData2(WvDataManager* manager, QObject* parent = nullptr);
    ~WvLibraryChunkData2() override;

    // Kinds 0-9 give the 10-byte header with size 4; other kinds have no tag.
    int initChunk(int kind, QByteArray& chunk) const;
    static QString formTag(int kind);
    static void appendFormTag(int kind, QByteArray& chunk);

    // -1 also for data over 65535 bytes or an image that would pass 65541 bytes.
    int appendItem(QByteArray& chunk, const QString& id, const QByteArray& data) const;
    // On success the item's offset, and its data bytes appended to `data`.
    int findItem(const QString& id, const QByteArray& chunk, int& offset, QByteArray& data) const;
    int findItemById(uint id, const QByteArray& chunk, int& offset, QByteArray& data) const;
    // Overwrites the item's data in place: cut or zero-padded to its length,
    // last byte zero; lengths and the size field stay as they are.
    int replaceItem(uint id, QByteArray& chunk, const QByteArray& value) const;
    int removeItem(uint id, QByteArray& chunk) const;
    int listItemIds(const QByteArray& chunk, QList<int>& ids) const;

    // Byte helpers.
    static void appendMagic(QByteArray& chunk);
    static QByteArray magic(const QByteArray& chunk);
    static int sizeField(const QByteArray& chunk);
    static void appendU32BE(int value, QByteArray& out);
    static void appendU16LE(int value, QByteArray& out);
    static void setSizeField(int value, QByteArray& chunk);
    static void updateSizeField(QByteArray& chunk);

    // The four id bytes read as upper- or lower-case hexadecimal; -1 when they are not.
    static int hexIdValue(const char* id);

private:
    static bool isRiff(const QByteArray& chunk);
    // The id as the images spell it: upper-case hexadecimal, no leading zeros.
    static QString idText(uint id);

    WvDataManager* m_manager;
};
