#pragma once

#include "platform/local_socket_shared_items.h"
#include "platform/share_handoff/share_handoff_store.h"

#include "qml/app_flow_test.h"
#include "support/qml_warnings.h"
#include "support/scoped_env.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

// The real app signed in to the fake Jira, listening on its share socket in a private
// runtime folder and reading each hand-off from the share container of the test's
// temporary home, as the started app does.
class ShareAppTest : public testing_support::WithoutQmlWarnings<AppFlowTest>
{
protected:
    static inline const QString kApp = QStringLiteral("io.trelliq.Trelliq");

    void prepare() override
    {
        ASSERT_TRUE(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        runtimeEnv.emplace("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        ASSERT_TRUE(inputs.isValid());
        store = std::make_shared<ShareHandoffStore>(kApp, QStringLiteral("trelliq"));
        scope->services.registerSingleton<SharedItems>(std::make_shared<LocalSocketSharedItems>(
            LocalSocketSharedItems::socketPath(QStringLiteral("trelliq-share-trelliq")), QStringList{},
            [store = store](const QString &url) { return store->take(url); }));
    }

    /// A file to share, outside the container.
    QString input(const QString &name, const QByteArray &bytes)
    {
        QFile file(inputs.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray png(const QSize &size = QSize(8, 8))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    /// Runs the share program on `arguments` in the test's home while the app goes on
    /// taking events; its exit code.
    int runShare(const QStringList &arguments)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No desktop notifications from a test; the leak checker watches the app, not the program.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TRELLIQ_SHARE_PROGRAM), QStringList{QStringLiteral("--app-id"), kApp} + arguments);
        EXPECT_TRUE(testing_support::waitUntil([&] { return program.state() == QProcess::NotRunning; },
                                               std::chrono::seconds(60)));
        shareErrors = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    }

    QString container() const { return store->container(); }

    QTemporaryDir runtime;
    std::optional<testing_support::ScopedEnv> runtimeEnv;
    QTemporaryDir inputs;
    std::shared_ptr<ShareHandoffStore> store;
    /// What the last run printed on its error output.
    QString shareErrors;
};
