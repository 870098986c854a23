#include "platform/local_socket_shared_items.h"

#include <QLocalSocket>

#include <memory>

namespace {

// Paths in UTF-8, each ended by a NUL (no path holds one); the sender closes the socket when done.
constexpr int kHandOverWaitMs = 2000;

} // namespace

LocalSocketSharedItems::LocalSocketSharedItems(const QString &name, QStringList initialFiles, QObject *parent)
    : SharedItems(parent)
    , m_initialFiles(std::move(initialFiles))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by an app that crashed would block the name.
    if (!m_server.listen(name) && m_server.serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name);
        m_server.listen(name);
    }
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, socket, [socket, received] { received->append(socket->readAll()); });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
                received->append(socket->readAll());
                socket->deleteLater();
                QStringList files;
                for (const QByteArray &line : received->split('\0'))
                    if (!line.isEmpty())
                        files << QString::fromUtf8(line);
                if (!files.isEmpty())
                    Q_EMIT delivered(files);
            });
        }
    });
}

QStringList LocalSocketSharedItems::takeInitialFiles()
{
    return std::exchange(m_initialFiles, {});
}

bool LocalSocketSharedItems::handOver(const QString &name, const QStringList &files)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kHandOverWaitMs))
        return false;
    for (const QString &file : files)
        socket.write(file.toUtf8() + '\0');
    const bool written = socket.waitForBytesWritten(kHandOverWaitMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOverWaitMs);
    return written;
}
