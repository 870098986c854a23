/*
 * Writes a complete MP4 file byte by byte from one JPEG picture used for both frames. Small
 * helpers encode big-endian numbers and wrap payloads in boxes, and the larger functions nest
 * these boxes into the movie header. mp4() puts the media before the header, because the header's
 * sample table must hold absolute file offsets of the frames.
 */
#include "support/fake_jira/tiny_video.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace fake_jira {

namespace {

constexpr int videoWidth = 64;
constexpr int videoHeight = 48;
constexpr quint32 timeScale = 1000;
constexpr int frames = 2;

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray u16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The size field counts its own four bytes and the four of the type, so a payload of 16 bytes
// makes a box of 24. The type must be exactly four characters long, hence the trailing blank in
// "url ".
QByteArray mp4Box(const QByteArray &type, const QByteArray &payload)
{
    return u32(quint32(8 + payload.size())) + type + payload;
}

// The version takes the top byte and the flags the lower three, so 3 means version 0 with flags 3.
QByteArray fullBox(const QByteArray &type, quint32 versionAndFlags, const QByteArray &payload)
{
    return mp4Box(type, u32(versionAndFlags) + payload);
}

QByteArray unityMatrix()
{
    // The first two ones are 16.16 fixed-point numbers and the last is 2.30, which is why 1.0 is
    // written in two ways.
    return u32(0x00010000) + u32(0) + u32(0) + u32(0) + u32(0x00010000) + u32(0) + u32(0) + u32(0) + u32(0x40000000);
}

QByteArray jpegFrame()
{
    QImage picture(videoWidth, videoHeight, QImage::Format_RGB32);
    picture.fill(QColor(20, 90, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 90);
    return bytes;
}

QByteArray sampleTable(qsizetype frameSize, quint32 firstChunkOffset)
{
    // The "jpeg" visual sample entry: what players map to Motion JPEG.
    const QByteArray entry = QByteArray(6, '\0') + u16(1) + QByteArray(16, '\0') + u16(videoWidth) + u16(videoHeight)
        + u32(0x00480000) + u32(0x00480000) + u32(0) + u16(1) + QByteArray(32, '\0') + u16(0x18) + u16(0xFFFF);
    // The leading zero says that the samples have no common size, so a count and one size per
    // frame follow.
    QByteArray sizes = u32(0) + u32(frames);
    QByteArray offsets = u32(frames);
    for (int i = 0; i < frames; ++i) {
        sizes += u32(quint32(frameSize));
        // Each frame is a chunk of its own, as "stsc" states below. With a first offset of 32 and
        // frames of 700 bytes the offsets are 32 and 732.
        offsets += u32(firstChunkOffset + quint32(i * frameSize));
    }
    return mp4Box("stbl", fullBox("stsd", 0, u32(1) + mp4Box("jpeg", entry))
                              + fullBox("stts", 0, u32(1) + u32(frames) + u32(timeScale / frames))
                              + fullBox("stsc", 0, u32(1) + u32(1) + u32(1) + u32(1))
                              + fullBox("stsz", 0, sizes) + fullBox("stco", 0, offsets));
}

QByteArray movie(qsizetype frameSize, quint32 firstChunkOffset)
{
    const QByteArray mvhd = fullBox("mvhd", 0, u32(0) + u32(0) + u32(timeScale) + u32(timeScale) + u32(0x00010000)
                                                   + u16(0x0100) + QByteArray(10, '\0') + unityMatrix()
                                                   + QByteArray(24, '\0') + u32(2));
    const QByteArray tkhd = fullBox("tkhd", 3, u32(0) + u32(0) + u32(1) + u32(0) + u32(timeScale) + QByteArray(8, '\0')
                                                   + u16(0) + u16(0) + u16(0) + u16(0) + unityMatrix()
                                                   + u32(videoWidth << 16) + u32(videoHeight << 16));
    const QByteArray mdhd = fullBox("mdhd", 0, u32(0) + u32(0) + u32(timeScale) + u32(timeScale) + u16(0x55c4) + u16(0));
    // The length 6 takes in the terminating zero byte, which ends the handler name.
    const QByteArray hdlr = fullBox("hdlr", 0, u32(0) + QByteArray("vide") + QByteArray(12, '\0') + QByteArray("Video", 6));
    const QByteArray dinf = mp4Box("dinf", fullBox("dref", 0, u32(1) + fullBox("url ", 1, {})));
    const QByteArray minf = mp4Box("minf", fullBox("vmhd", 1, QByteArray(8, '\0')) + dinf
                                               + sampleTable(frameSize, firstChunkOffset));
    return mp4Box("moov", mvhd + mp4Box("trak", tkhd + mp4Box("mdia", mdhd + hdlr + minf)));
}

} // namespace

QByteArray TinyVideo::mp4()
{
    const QByteArray fileType = mp4Box("ftyp", QByteArray("isom") + u32(0x200) + QByteArray("isommp41"));
    const QByteArray frame = jpegFrame();
    QByteArray media;
    for (int i = 0; i < frames; ++i)
        media += frame;
    const QByteArray mdat = mp4Box("mdat", media);
    // The 8 skips the header of "mdat". "ftyp" is 24 bytes long, so the first frame starts at byte
    // 32.
    const quint32 firstOffset = quint32(fileType.size() + 8);
    return fileType + mdat + movie(frame.size(), firstOffset);
}

} // namespace fake_jira
