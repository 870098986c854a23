#pragma once

#include "support/await.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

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

/// Grabs `window` once a frame shows it and checks the shot: the page's colour
/// at `pagePoint` is dark exactly in dark mode (no point where a sheet's
/// backdrop covers the page), and no QML warning came. Saves it as `fileName`
/// when pictures are wanted.
inline void checkShot(QQuickWindow &window, const QString &fileName, bool dark, const QStringList &warnings,
                      std::optional<QPoint> pagePoint)
{
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.update();
    ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
    const QImage image = window.grabWindow();
    ASSERT_FALSE(image.isNull());
    if (pagePoint) {
        const QColor page = image.pixelColor(*pagePoint);
        EXPECT_EQ(page.lightness() < 128, dark) << page.name().toStdString();
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(saveScreenshot(image, fileName)) << fileName.toStdString();
}

} // namespace testing_support
