#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace testing_support {

/// Whether TRELLIQ_SCREENSHOTS names a folder that the views' pictures are saved in.
inline bool screenshotsWanted()
{
    return !qEnvironmentVariableIsEmpty("TRELLIQ_SCREENSHOTS");
}

/// Saves `image` as `fileName` in the TRELLIQ_SCREENSHOTS folder when one is
/// named; false only when a picture was wanted and could not be saved.
inline bool saveScreenshot(const QImage &image, const QString &fileName)
{
    if (!screenshotsWanted())
        return true;
    const QString folder = qEnvironmentVariable("TRELLIQ_SCREENSHOTS");
    return QDir().mkpath(folder) && image.save(QDir(folder).filePath(fileName));
}

} // namespace testing_support
