// trelliq-share on 20 photos and a 200 MB video, against a plain copy of the same files by
// cp, both started as processes the same way in alternating rounds: the wall time of each
// and the peak resident memory of each process. The app's socket listens in a private
// runtime folder and takes every hand-off, as the running app does, so each round starts
// from an empty container.
#include "platform/local_socket_shared_items.h"
#include "platform/share_handoff/share_handoff_store.h"
#include "support/fake_jira/tiny_video.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// Fills a temporary home with input files, then in each round runs cp and trelliq-share over them
// one after the other, blocking until each process ends. Only then does main turn an event loop,
// so that the receiver in this process can report the items handed over. The environment has to be
// set before the store and the socket path are made, because the spawned processes inherit the
// same values through environ. Times are reduced to medians and memory to the highest peak of the
// rounds.
extern char **environ;

namespace {

constexpr int kPhotos = 20;
constexpr qint64 kPhotoBytes = 4 * 1024 * 1024;
constexpr qint64 kVideoBytes = 200 * 1024 * 1024;
constexpr int kRounds = 5;
const QString kApp = QStringLiteral("io.trelliq.Bench");

// A failed spawn leaves status at -1, so a caller that tests for 0 treats it like a failed
// program.
struct Run
{
    double ms = 0;
    long peakKb = 0;
    int status = -1;
};

// One process to its end: its wall time and its own peak resident memory.
Run spawnAndWait(const QStringList &arguments)
{
    // Owns the encoded strings that argv merely points into, so it has to live until the spawn has
    // returned.
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    Run run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be a path to the program. It
    // returns an error number, and 0 on success.
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    // wait4 fills this for the one child it reaps; RUSAGE_CHILDREN would give the largest of all
    // children so far, mixing cp with trelliq-share.
    struct rusage usage {};
    int status = 0;
    ::wait4(pid, &status, 0, &usage);
    run.ms = double(clock.nsecsElapsed()) / 1e6;
    run.peakKb = usage.ru_maxrss;
    // The raw wait status, not the exit code: 0 means a normal exit with code 0, while a signal
    // also makes it nonzero.
    run.status = status;
    return run;
}

// `size` is the whole length including `head`. A 4 MiB photo with a 4-byte head gets three full
// chunks and a last one of 1048572 bytes.
void writeFile(const QString &path, qint64 size, const QByteArray &head = {})
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(head);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run.
    QRandomGenerator random(7);
    for (qint64 written = head.size(); written < size;) {
        random.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        const qint64 part = std::min<qint64>(chunk.size(), size - written);
        file.write(chunk.constData(), part);
        written += part;
    }
}

// A playable MP4 padded to `size` with a top-level "free" box, which players skip.
QByteArray paddedVideoHead(qint64 size, qint64 *padding)
{
    const QByteArray video = fake_jira::TinyVideo::mp4();
    *padding = size - video.size();
    QByteArray box(8, '\0');
    // The box size counts its own 8-byte header and has 32 bits, so the padding must be at least 8
    // and below 4 GiB.
    const quint32 boxSize = quint32(*padding);
    // MP4 sizes are big-endian: 0x0C800000 is stored as 0C 80 00 00.
    for (int i = 0; i < 4; ++i)
        box[i] = char((boxSize >> (24 - 8 * i)) & 0xFF);
    box.replace(4, 4, "free");
    return video + box;
}

// Sorts its own copy and needs at least one value; with five rounds it takes index 2.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("in"));
    QDir(home.path()).mkpath(QStringLiteral("plain"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("runtime"))));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");

    QStringList files;
    for (int i = 0; i < kPhotos; ++i) {
        files << home.filePath(QStringLiteral("in/IMG_%1.jpg").arg(1000 + i));
        writeFile(files.last(), kPhotoBytes, QByteArray("\xFF\xD8\xFF\xE0", 4));
    }
    qint64 padding = 0;
    const QByteArray head = paddedVideoHead(kVideoBytes, &padding);
    files << home.filePath(QStringLiteral("in/walkthrough.mp4"));
    writeFile(files.last(), kVideoBytes, head);

    ShareHandoffStore store(kApp, QStringLiteral("trelliq"));
    // The callback holds the store by reference, so the store is declared first and destroyed
    // last.
    LocalSocketSharedItems app(LocalSocketSharedItems::socketPath(QStringLiteral("trelliq-share-trelliq")), {},
                               [&store](const QString &url) { return store.take(url); });
    int delivered = 0;
    QObject::connect(&app, &SharedItems::delivered, [&delivered](const QList<SharedItem> &items) {
        delivered += int(items.size());
    });

    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/trelliq-share");
    std::vector<double> shareMs, plainMs;
    long sharePeak = 0, plainPeak = 0;
    for (int round = 0; round < kRounds; ++round) {
        QDir(store.container()).removeRecursively();
        QDir(home.filePath(QStringLiteral("plain"))).removeRecursively();
        QDir(home.path()).mkpath(QStringLiteral("plain"));
        // `+` binds tighter than `<<`, so the folder lands after all the files, where cp expects
        // its destination.
        const Run plain = spawnAndWait(QStringList{QStringLiteral("/bin/cp")} + files << home.filePath(QStringLiteral("plain")));
        const Run shared = spawnAndWait(QStringList{program, QStringLiteral("--app-id"), kApp} + files);
        // The hand-off is taken before the next round, as the running app takes it.
        delivered = 0;
        QEventLoop loop;
        // Connected after the counting slot, so the items are counted before the loop is told to
        // quit. Without a delivery the timer ends the wait after ten seconds and the count stays
        // 0.
        QObject::connect(&app, &SharedItems::delivered, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        // 20 photos and the video make 21 items.
        if (plain.status != 0 || shared.status != 0 || delivered != kPhotos + 1) {
            std::fprintf(stderr, "round %d failed: cp %d, trelliq-share %d, %d items delivered\n", round, plain.status,
                         shared.status, delivered);
            return 1;
        }
        plainMs.push_back(plain.ms);
        shareMs.push_back(shared.ms);
        plainPeak = std::max(plainPeak, plain.peakKb);
        sharePeak = std::max(sharePeak, shared.peakKb);
    }
    const double share = median(shareMs), plain = median(plainMs);
    std::printf("trelliq-share, %d photos of %lld MB and a %lld MB video: %.0f ms against cp %.0f ms, %.2fx (medians of %d)\n",
                kPhotos, kPhotoBytes >> 20, kVideoBytes >> 20, share, plain, share / plain, kRounds);
    std::printf("peak RSS: trelliq-share %.1f MB (target below 64 MB), cp %.1f MB\n", double(sharePeak) / 1024.0,
                double(plainPeak) / 1024.0);
    return 0;
}
