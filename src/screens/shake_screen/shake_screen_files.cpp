/*
 * Writes the shake screen's pictures into a given folder under names not yet taken. The public
 * functions differ in their naming and in where the bytes come from; writeNew() does the writing
 * for them and returns the new path, or an empty string on failure.
 */
#include "screens/shake_screen/shake_screen_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace shake_screen_files {

namespace {

// Writes `bytes` under the first name of `nameAt` that is free, made
// exclusively, so that no file of that name is ever written over.
QString writeNew(const QString &folder, const std::function<QString(int)> &nameAt, const QByteArray &bytes)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    for (int index = 0; index < 10000; ++index) {
        const QString path = QDir(folder).filePath(nameAt(index));
        QFile file(path);
        // Opening doubles as the test for a free name, with no gap between the two: if image0.jpg
        // exists, image1.jpg is tried next. Other failures to open also move on, until the tries
        // run out.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        // A short write removes the file, so that no cut-off picture is left under a taken name.
        if (file.write(bytes) != bytes.size()) {
            file.remove();
            return {};
        }
        return path;
    }
    return {};
}

} // namespace

QString writeEdit(const QString &folder, const QByteArray &jpeg)
{
    return writeNew(folder, [](int index) { return QStringLiteral("image%1.jpg").arg(index); }, jpeg);
}

QString writeSharedCode(const QString &folder, const QDateTime &time, const QByteArray &png)
{
    const QString stamp = time.toLocalTime().toString(Qt::ISODateWithMs);
    return writeNew(
        folder,
        [&stamp](int index) {
            // The first try has the bare time stamp; later ones add "-1", "-2" and so on.
            return QStringLiteral("screenshot") + stamp + (index ? QStringLiteral("-%1").arg(index) : QString())
                   + QStringLiteral(".png");
        },
        png);
}

QString copyForMail(const QString &folder, const QString &screenshot)
{
    QFile source(screenshot);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    // The copy keeps the extension: shot.png becomes screenshot_file_mail0.png.
    const QString suffix = QFileInfo(screenshot).suffix();
    return writeNew(
        folder,
        [&suffix](int index) { return QStringLiteral("screenshot_file_mail%1.").arg(index) + suffix; },
        source.readAll());
}

} // namespace shake_screen_files
