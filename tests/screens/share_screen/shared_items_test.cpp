#include "platform/local_socket_shared_items.h"

#include "support/await.h"

#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

QString uniqueSocketName()
{
    return QStringLiteral("trelliq-share-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(LocalSocketSharedItemsTest, ASecondStartHandsItsFilesToTheRunningApp)
{
    const QString name = uniqueSocketName();
    LocalSocketSharedItems running(name, {QStringLiteral("/tmp/started with.png")});
    ASSERT_TRUE(running.isListening());
    EXPECT_EQ(running.takeInitialFiles(), QStringList{QStringLiteral("/tmp/started with.png")});
    EXPECT_TRUE(running.takeInitialFiles().isEmpty()) << "taken once";

    QSignalSpy delivered(&running, &SharedItems::delivered);
    // Names with blanks, line breaks and letters beyond ASCII arrive whole.
    const QStringList files{QStringLiteral("/home/a/Снимок 1.png"), QStringLiteral("/home/a/two\nlines.txt")};
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, files));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(delivered.takeFirst().at(0).toStringList(), files);

    // Each start is a delivery of its own.
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, {QStringLiteral("/home/a/b.pdf")}));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(delivered.takeFirst().at(0).toStringList(), QStringList{QStringLiteral("/home/a/b.pdf")});
}

TEST(LocalSocketSharedItemsTest, WithoutARunningAppTheFilesStayWithTheNewStart)
{
    EXPECT_FALSE(LocalSocketSharedItems::handOver(uniqueSocketName(), {QStringLiteral("/home/a/b.pdf")}));
}

} // namespace
