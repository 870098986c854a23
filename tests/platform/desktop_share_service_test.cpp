/*
 * Checks what DesktopShareService leaves on the clipboard for a text, a picture file and another
 * file, and that its callback runs once per share. The clipboard belongs to the whole application,
 * so the results are read back through QGuiApplication, which has to exist first.
 */
#include "platform/desktop_share_service.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QFile>

#include <gtest/gtest.h>

TEST(DesktopShareService, PutsTheTextOnTheClipboardAndSaysSo)
{
    ASSERT_TRUE(QGuiApplication::clipboard());
    // Puts a different value there first, so the comparison below cannot pass on text left from
    // before.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    int told = 0;
    DesktopShareService share([&told] { ++told; });
    share.shareText(QStringLiteral("project = \"DEMO\" ORDER BY key"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("project = \"DEMO\" ORDER BY key"));
    EXPECT_EQ(told, 1);
}

TEST(DesktopShareService, PutsAPictureFileOnTheClipboardAsItsPictureAndAddress)
{
    ASSERT_TRUE(QGuiApplication::clipboard());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("code.png"));
    QImage picture(12, 8, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    // PNG keeps pixels exactly, so the size and the colour at (3, 3) can be compared without a
    // tolerance.
    ASSERT_TRUE(picture.save(path));
    int told = 0;
    DesktopShareService share([&told] { ++told; });
    share.shareFile(path);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(12, 8));
    EXPECT_EQ(copied.pixelColor(3, 3), QColor(10, 20, 30));
    EXPECT_EQ(told, 1);

    // Not a picture: its address alone.
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("notes");
    file.close();
    share.shareFile(text);
    // The MIME data is fetched anew, because the second share replaced the clipboard's content and
    // the earlier pointer may no longer be valid.
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(text)});
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_EQ(told, 2);
}
