/*
 * Checks what is settled before the web engine may start: the Chromium switches, the place of its
 * helper program, and the refusal of web screens when that program is missing. The first two are
 * checked through functions that take their inputs as arguments; the last goes through the real
 * environment variable, the navigator and a toast.
 */
#include "core_widgets/web_engine/web_engine_start.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WebEngineStart, AsRootTheSandboxIsOffAndTheGivenSwitchesStay)
{
    struct Case
    {
        const char *given;
        bool root;
        const char *flags;
    };
    // The given switches keep their order and lose the blanks around them. "--no-sandbox" is added
    // at the end only for root, and only if it is not there yet. The last case shows that whole
    // switches are compared: "--no-sandboxing" merely begins with the same letters.
    const Case cases[] = {
        {"", false, ""},
        {"--use-fake-device-for-media-stream", false, "--use-fake-device-for-media-stream"},
        {"", true, "--no-sandbox"},
        {" --use-fake-device-for-media-stream ", true, "--use-fake-device-for-media-stream --no-sandbox"},
        {"--no-sandbox --use-fake-device-for-media-stream", true, "--no-sandbox --use-fake-device-for-media-stream"},
        {"--no-sandboxing", true, "--no-sandboxing --no-sandbox"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WebEngineStart::chromiumFlags(c.given, c.root), QByteArray(c.flags)) << c.given << " " << c.root;
}

TEST(WebEngineStart, TheHelperProgramIsLookedForWhereTheEngineLooks)
{
    const QString name = QStringLiteral("QtWebEngineProcess");
    // The order counts, as helperProgram() takes the first usable candidate: the engine's own
    // directory goes before the application's.
    EXPECT_EQ(WebEngineStart::helperProgramCandidates({}, QStringLiteral("/qt/libexec"), QStringLiteral("/app")),
              (QStringList{QStringLiteral("/qt/libexec/") + name, QStringLiteral("/app/") + name}));
    // The engine's own variable is the only place then.
    EXPECT_EQ(WebEngineStart::helperProgramCandidates(QStringLiteral("/opt/helper"), QStringLiteral("/qt/libexec"),
                                                      QStringLiteral("/app")),
              QStringList{QStringLiteral("/opt/helper")});

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Creates an empty file with exactly these permissions and returns its full path. The content
    // does not matter, as the file is not run.
    const auto make = [&dir](const char *file, QFile::Permissions permissions) {
        QFile made(dir.filePath(QLatin1String(file)));
        EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        made.setPermissions(permissions);
        return made.fileName();
    };
    const QString plain = make("plain", QFile::ReadOwner | QFile::WriteOwner);
    const QString program = make("program", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString missing = dir.filePath(QStringLiteral("missing"));
    // A directory normally has the execute bit as well, so checking that bit alone would accept
    // it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString folder = dir.filePath(QStringLiteral("folder"));

    // A missing file, one that is not executable and a directory are passed over until the real
    // program is reached.
    EXPECT_EQ(WebEngineStart::helperProgram({missing, plain, folder, program}), program);
    EXPECT_EQ(WebEngineStart::helperProgram({program, missing}), program);
    // An empty result stands for "no helper program".
    EXPECT_EQ(WebEngineStart::helperProgram({missing, plain, folder}), QString());
    EXPECT_EQ(WebEngineStart::helperProgram({}), QString());
}

// Without its helper program the engine would end the app at the first page;
// the web screens are refused with the error toast instead.
TEST(WebEngineStart, WithoutTheHelperProgramTheWebScreenIsRefusedWithAToast)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    Navigator navigator{nullptr};
    WebEngineServices::registerScreens(navigator);
    navigator.refuseUnknownScreens(toasts, [] { return QStringLiteral("This page is not available"); });
    {
        // Names a file that does not exist. The variable holds only within this block, so the
        // checks after it see the normal environment again.
        const testing_support::ScopedEnv helper("QTWEBENGINEPROCESS_PATH", dir.filePath(QStringLiteral("none")).toUtf8());
        // Asked again after the block with the opposite result, so the answer must not be
        // remembered for the life of the process.
        EXPECT_FALSE(WebEngineStart::pagesCanBeShown());
        navigator.push(QStringLiteral("webView"), {{QStringLiteral("url"), QStringLiteral("https://example.com")}});
        // The refused screen was not put on the stack, and the toast is all the user sees.
        EXPECT_EQ(navigator.depth(), 0);
        EXPECT_TRUE(toasts.isVisible());
        EXPECT_EQ(toasts.text(), QStringLiteral("This page is not available"));
    }
    // This machine's engine has its program, where the engine itself finds it.
    EXPECT_TRUE(WebEngineStart::pagesCanBeShown());
    // The same navigator now knows the screen, so availability is judged at each request and not
    // at registerScreens().
    EXPECT_FALSE(navigator.screenSource(QStringLiteral("webView")).isEmpty());
}

} // namespace
