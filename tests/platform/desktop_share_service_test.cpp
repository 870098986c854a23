#include "platform/desktop_share_service.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(DesktopShareService, PutsTheTextOnTheClipboardAndSaysSo)
{
    ASSERT_TRUE(QGuiApplication::clipboard());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    int told = 0;
    DesktopShareService share([&told] { ++told; });
    share.shareText(QStringLiteral("project = \"DEMO\" ORDER BY key"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("project = \"DEMO\" ORDER BY key"));
    EXPECT_EQ(told, 1);
}
