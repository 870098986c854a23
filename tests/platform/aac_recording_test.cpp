#include "platform/qt_audio_recorder.h"

#include "support/await.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

// A voice note recorded from a generated tone is AAC-LC in an MPEG-4 file.
// The tone comes from a private PulseAudio server whose only source is a sine
// generator; it is started before anything in this process looks for audio
// devices (Qt keeps the first connection it makes), so this binary holds only
// this case.
namespace {

void stopToneServer();

class AacRecordingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (server)
            return;
        qAddPostRoutine(&stopToneServer);
        runtime = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(runtime->isValid());
        QFile::setPermissions(runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = runtime->filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
        environment.insert(QStringLiteral("HOME"), runtime->path());
        server = std::make_unique<QProcess>();
        server->setProcessEnvironment(environment);
        server->setProcessChannelMode(QProcess::MergedChannels);
        // No configuration files, no other modules: one tone and one socket. The socket comes last,
        // so that a client it accepts finds the tone there.
        server->start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--disallow-module-loading"), QStringLiteral("--use-pid-file=no"),
                       QStringLiteral("--load=module-sine-source source_name=tone rate=44100 frequency=440"),
                       QStringLiteral("--load=module-always-sink"),
                       QStringLiteral("--load=module-native-protocol-unix socket=%1").arg(socket)});
        ASSERT_TRUE(server->waitForStarted(5000)) << "pulseaudio is not installed (./dev setup installs it)";
        // The socket's file is there a moment before it listens; Qt gives up on a refused first
        // connection for good, so the server counts as up once it accepts one.
        const auto accepts = [&] {
            QLocalSocket probe;
            probe.connectToServer(socket);
            return probe.waitForConnected(200);
        };
        ASSERT_TRUE(testing_support::waitUntil([&] { return accepts() || server->state() == QProcess::NotRunning; }, 30s));
        ASSERT_TRUE(accepts()) << server->readAll().toStdString();
        qputenv("PULSE_SERVER", QStringLiteral("unix:%1").arg(socket).toUtf8());
    }

    // The server stays for repeated runs of the suite, until the application object goes.
    friend void stopToneServer();
    static inline std::unique_ptr<QTemporaryDir> runtime;
    static inline std::unique_ptr<QProcess> server;
};

void stopToneServer()
{
    if (AacRecordingTest::server) {
        AacRecordingTest::server->terminate();
        if (!AacRecordingTest::server->waitForFinished(3000))
            AacRecordingTest::server->kill();
        AacRecordingTest::server->waitForFinished(3000);
    }
    AacRecordingTest::server.reset();
    AacRecordingTest::runtime.reset();
}

/// What gst-discoverer-1.0 tells of a media file, or why it could not.
QString discover(const QString &path)
{
    QProcess discoverer;
    discoverer.setProcessChannelMode(QProcess::MergedChannels);
    // The discoverer gives up after 10 s by default and then prints no
    // container or streams: a loaded machine needs longer.
    discoverer.start(QStringLiteral("gst-discoverer-1.0"), {QStringLiteral("-v"), QStringLiteral("--timeout=55"), path});
    if (!discoverer.waitForStarted(5000))
        return QStringLiteral("gst-discoverer-1.0 is not installed (./dev setup installs it)");
    discoverer.waitForFinished(60000);
    return QString::fromUtf8(discoverer.readAll());
}

TEST_F(AacRecordingTest, AVoiceNoteIsAacLowComplexityInAnMpeg4File)
{
    ASSERT_FALSE(QMediaDevices::audioInputs().isEmpty()) << "the tone server offers no source";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtAudioRecorder recorder;
    ASSERT_TRUE(testing_support::await(recorder.hasPermission()).value_or(false));
    int readings = 0;
    recorder.onLevel([&readings](double) { ++readings; });
    ASSERT_TRUE(recorder.start(folder.filePath(QStringLiteral("note.m4a"))));
    // Half a second of tone, as the level readings count it (one per 120 ms of sound).
    ASSERT_TRUE(testing_support::waitUntil([&] { return readings >= 5; }, 30s)) << "no sound reached the recorder";
    const auto stopped = testing_support::await(recorder.stop(), 30s);
    ASSERT_TRUE(stopped.has_value());
    ASSERT_TRUE(stopped->has_value()) << "the recorder left no file";

    const QString report = discover(**stopped);
    const QString stream = report.section(QLatin1String("audio #1: "), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(report.contains(QLatin1String("container format: ISO MP4/M4A"))) << report.toStdString();
    EXPECT_TRUE(stream.startsWith(QLatin1String("audio/mpeg, mpegversion=(int)4,"))) << report.toStdString();
    for (const char *field : {"profile=(string)lc", "rate=(int)44100", "channels=(int)2"})
        EXPECT_TRUE(stream.contains(QLatin1String(field))) << field << "\n" << report.toStdString();
}

} // namespace
