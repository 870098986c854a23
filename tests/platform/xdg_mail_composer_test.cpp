/*
 * Runs XdgMailComposer against a shell script in a temporary folder, so the exact argument list it
 * passes can be compared. SetUp writes the script, a test may then set the exit code, compose() is
 * awaited, and the script's recording is read back from the folder they share. The draft is full
 * of shell syntax, so a shell that came to interpret it would change the arguments or leave a file
 * behind.
 */
#include "platform/xdg_mail_composer.h"

#include "support/await.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::await;

// A stand-in xdg-email: it writes each argument it gets, NUL-terminated, to
// args.bin beside it, prints to stderr and exits with the code in exit.txt.
class XdgMailComposerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // arg() fills both %1 places and leaves printf's %s, which has no digit. The folder's path
        // stands in single quotes, so it must hold none itself.
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1/args.bin'\n"
                                              "code=$(cat '%1/exit.txt' 2>/dev/null || echo 0)\n"
                                              "[ \"$code\" = 0 ] || echo 'xdg-email: no method available' >&2\n"
                                              "exit $code\n")
                                   .arg(dir.path());
        QFile file(program());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString program() const { return dir.filePath(QStringLiteral("xdg-email")); }

    QStringList receivedArguments() const
    {
        QFile file(dir.filePath(QStringLiteral("args.bin")));
        // No recording gives the same empty list as a run without arguments.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Two arguments a and b give three parts, the third empty; an argument that is itself
        // empty keeps its place.
        QList<QByteArray> parts = file.readAll().split('\0');
        parts.removeLast(); // after the last terminator
        QStringList arguments;
        for (const QByteArray &part : parts)
            arguments << QString::fromUtf8(part);
        return arguments;
    }

    // Call it before compose(): without exit.txt the script falls back to 0. A code other than 0
    // also makes it print its message.
    void exitWith(int code)
    {
        QFile file(dir.filePath(QStringLiteral("exit.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(code));
    }

    QTemporaryDir dir;
};

MailDraft draftWithShellText()
{
    MailDraft draft;
    draft.recipients = {QStringLiteral("support@trelliq.invalid")};
    draft.subject = QStringLiteral("Trelliq: Feedback-1700000000123 $(touch pwned) `id` \"quoted\"");
    draft.body = QStringLiteral("\n\n A: Device Specs\n    1- OS Name: linux; rm -rf ~\n");
    draft.attachments = {QStringLiteral("/data/Trelliq logs.txt"), QStringLiteral("/tmp/shot.png")};
    return draft;
}

TEST_F(XdgMailComposerTest, HandsEveryPartOverAsItsOwnArgument)
{
    XdgMailComposer composer(program());
    ASSERT_TRUE(composer.canSendMail());

    const MailDraft draft = draftWithShellText();
    const auto outcome = await(composer.compose(draft));
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->handedOver);
    EXPECT_EQ(receivedArguments(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), draft.subject,
                           QStringLiteral("--body"), draft.body, QStringLiteral("--attach"),
                           QStringLiteral("/data/Trelliq logs.txt"), QStringLiteral("--attach"),
                           QStringLiteral("/tmp/shot.png"), QStringLiteral("--"),
                           QStringLiteral("support@trelliq.invalid")}));
    // Nothing of the mail ran as a command.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    // A relative touch lands in the working directory of whatever ran it, so the script's folder
    // is checked as well as the test's own.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

TEST_F(XdgMailComposerTest, FailingProgramGivesItsMessage)
{
    exitWith(3);
    XdgMailComposer composer(program());
    const auto outcome = await(composer.compose(draftWithShellText()));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->handedOver);
    // echo ends the message with a newline, which the error must not carry.
    EXPECT_EQ(outcome->error, QStringLiteral("xdg-email: no method available"));
}

TEST_F(XdgMailComposerTest, MissingProgramCannotSendMail)
{
    XdgMailComposer composer(dir.filePath(QStringLiteral("absent")));
    EXPECT_FALSE(composer.canSendMail());
    // Composing regardless must still finish with an outcome rather than hang.
    const auto outcome = await(composer.compose(draftWithShellText()));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->handedOver);
}

} // namespace
