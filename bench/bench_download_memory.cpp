// The memory a large attachment download costs: 300 MB through the account's HTTP client into a
// file, from a local server that writes as fast as the client reads. Prints the process's peak
// resident size over its size when idle, which must stay far below the file's size (the client
// writes the body to the file as it arrives).
#include "network/app_service/api_service.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <QCoroTask>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 kTotal = 300LL * 1000 * 1000;
constexpr qint64 kChunk = 64 * 1024;
constexpr qint64 kBoundMb = 64;

// Answers every request with `total` bytes, written a chunk at a time as the socket drains.
class StreamingServer
{
public:
    explicit StreamingServer(qint64 total)
        : m_total(total)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/file.bin").arg(m_server.serverPort()); }

private:
    void answer(QTcpSocket *socket)
    {
        socket->readAll();
        if (socket->property("sent").isValid())
            return;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                      + QByteArray::number(m_total) + "\r\nConnection: close\r\n\r\n");
        socket->setProperty("sent", qint64(0));
        const QByteArray chunk(kChunk, 'x');
        const auto more = [this, socket, chunk] {
            qint64 sent = socket->property("sent").toLongLong();
            while (sent < m_total && socket->bytesToWrite() < 4 * kChunk) {
                const qint64 size = std::min(kChunk, m_total - sent);
                socket->write(chunk.constData(), size);
                sent += size;
            }
            socket->setProperty("sent", sent);
            if (sent >= m_total && socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    qint64 m_total;
    QTcpServer m_server;
};

// The download's failure, or the empty text.
QCoro::Task<QString> failureOfDownload(ApiService &api, QString url, QString path)
{
    const Result<QString> saved = co_await api.downloadRequest(url, {}, path);
    co_return saved.isError() ? saved.error().message : QString();
}

qint64 peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    ApiService api;

    // A small download first, so that the network stack's own start is part of the idle size.
    StreamingServer warmUp(1000);
    auto first = failureOfDownload(api, warmUp.url(), dir.filePath(QStringLiteral("warm-up.bin")));
    QCoro::waitFor(first);
    const qint64 idle = peakResidentMb();

    StreamingServer server(kTotal);
    auto download = failureOfDownload(api, server.url(), dir.filePath(QStringLiteral("large.bin")));
    if (const QString failure = QCoro::waitFor(download); !failure.isEmpty()) {
        std::printf("the download failed: %s\n", qPrintable(failure));
        return 1;
    }
    const qint64 grown = peakResidentMb() - idle;
    std::printf("download of %lld MB: peak memory %lld MB over the idle process (%s the bound of %lld MB)\n",
                kTotal / 1000 / 1000, grown, grown < kBoundMb ? "within" : "OVER", kBoundMb);
    return 0;
}
