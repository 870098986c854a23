/*
 * Copies a picked .p12 file into one folder under the documents directory and deletes such copies
 * again. Copying and removal both take the folder from folder(), so what one writes the other
 * recognises. Nothing is remembered between calls: the caller keeps the returned path and hands it
 * back for removal.
 */
#include "screens/certificates/certificate_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CertificateFile {

bool isAccepted(const QString &fileName)
{
    return fileName.contains(QLatin1String(".p12"));
}

QString displayName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folder(const QString &documentsDir)
{
    return QDir(documentsDir).filePath(QStringLiteral("client_certs"));
}

QString copyIn(const QString &source, const QString &documentsDir, qint64 nowMs)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.readAll();
    qDebug() << "Picked bytes" << bytes.size();
    const QDir dir(folder(documentsDir));
    if (!dir.mkpath(QStringLiteral(".")))
        return {};
    // The copy holds a private key: for the user alone, from its first byte.
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // A folder needs the execute bit to be entered; with read and write alone its files could not
    // be opened.
    QFile::setPermissions(dir.absolutePath(), ownerOnly | QFileDevice::ExeOwner);
    // Two picks in the same millisecond must not share a file.
    qint64 stamp = nowMs;
    // With nowMs 1000 and cert_1000.p12 and cert_1001.p12 present, the stamp ends at 1002.
    while (QFileInfo::exists(dir.filePath(QStringLiteral("cert_%1.p12").arg(stamp))))
        ++stamp;
    const QString target = dir.filePath(QStringLiteral("cert_%1.p12").arg(stamp));
    QFile out(target);
    if (!out.open(QIODevice::NewOnly, ownerOnly) || out.write(bytes) != bytes.size()) {
        out.remove();
        return {};
    }
    return target;
}

bool removeCopy(const QString &path, const QString &documentsDir)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    // The direct parent must match, so a file in a subfolder of the copies' folder is refused too.
    if (file.absolutePath() != QFileInfo(folder(documentsDir)).absoluteFilePath())
        return false;
    return QFile::remove(file.absoluteFilePath());
}

} // namespace CertificateFile
