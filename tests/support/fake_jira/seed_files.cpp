/*
 * Builds small attachment files in memory, working out sizes and offsets where the format needs
 * them, and picks one by a number. Nothing is cached: a call builds only the chosen file, anew
 * each time.
 */
#include "support/fake_jira/seed_files.h"

#include <QtEndian>

namespace fake_jira {

namespace {
// A 4x4 blue PNG.
QByteArray png()
{
    return QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAEElEQVR4nGPQz78BRwzEcQBVghdhha0l8QAAAABJRU5ErkJggg==");
}

QByteArray pdf()
{
    QByteArray body;
    QList<qsizetype> offsets;
    body += "%PDF-1.4\n";
    const QByteArray stream = "BT /F1 18 Tf 20 40 Td (Trelliq demo) Tj ET";
    const QByteArray objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 80] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    // The array's order gives the object numbers that references such as "2 0 R" use. Each offset
    // is taken before its object is written, as the xref table needs it: object 1 starts at byte
    // 9, after the header line, and object 2 at byte 58.
    for (qsizetype i = 0; i < qsizetype(std::size(objects)); ++i) {
        offsets << body.size();
        body += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype table = body.size();
    body += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        body += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    body += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(table) + "\n%%EOF\n";
    return body;
}

// The size counts the eight header bytes as well: the 100-byte mvhd makes a box of 108, and moov
// around it one of 116.
QByteArray box(const QByteArray &type, const QByteArray &payload)
{
    QByteArray size(4, '\0');
    qToBigEndian(quint32(8 + payload.size()), size.data());
    return size + type + payload;
}

// The boxes a player reads first: the file type and an empty movie header.
QByteArray mp4()
{
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    QByteArray ftyp = "isom" + QByteArray("\0\0\x02\0", 4) + "isomiso2mp41";
    QByteArray mvhd(100, '\0');
    qToBigEndian(quint32(1000), mvhd.data() + 12); // time scale
    qToBigEndian(quint32(0x00010000), mvhd.data() + 20); // rate 1.0
    mvhd[24] = 0x01; // volume 1.0
    qToBigEndian(quint32(2), mvhd.data() + 96); // next track id
    return box("ftyp", ftyp) + box("moov", box("mvhd", mvhd));
}
} // namespace

SeedFiles::File SeedFiles::sample(int index)
{
    // Index 6 leaves 2 and gives the MP4.
    switch (index % 4) {
    case 0: return {QStringLiteral("screenshot.png"), "image/png", png()};
    case 1: return {QStringLiteral("report.pdf"), "application/pdf", pdf()};
    case 2: return {QStringLiteral("recording.mp4"), "video/mp4", mp4()};
    default: return {QStringLiteral("notes.txt"), "text/plain", "Steps tried so far:\n1. Restarted the app.\n2. Signed in again.\n"};
    }
}

} // namespace fake_jira
