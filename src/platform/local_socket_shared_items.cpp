#include "platform/local_socket_shared_items.h"

#include "platform/private_folder.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <unistd.h>

#include <memory>

namespace {

// Paths and URLs in UTF-8, each ended by a NUL (no path holds one); the sender closes the socket when done.
constexpr int kHandOverWaitMs = 2000;

QString privateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && PrivateFolder::isPrivate(runtime))
        return runtime;
    // One that was there before is used only when it is this user's own folder.
    return PrivateFolder::ensure(QDir::tempPath() + QStringLiteral("/trelliq-") + QString::number(::getuid()));
}

} // namespace

QString LocalSocketSharedItems::socketPath(const QString &name)
{
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

LocalSocketSharedItems::LocalSocketSharedItems(const QString &name, QStringList initialEntries,
                                               HandoffReader readHandoff, QObject *parent)
    : SharedItems(parent)
    , m_initialEntries(std::move(initialEntries))
    , m_readHandoff(std::move(readHandoff))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (name.isEmpty())
        return;
    // A socket an app still answers on is that app's, and it keeps receiving the shares:
    // listening would put a new socket file in its place (Qt renames it over the name).
    if (isAnswered(name))
        return;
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
                QStringList entries;
                for (const QByteArray &line : received->split('\0'))
                    if (!line.isEmpty())
                        entries << QString::fromUtf8(line);
                if (const QList<SharedItem> items = itemsOf(entries); !items.isEmpty())
                    Q_EMIT delivered(items);
            });
        }
    });
}

QList<SharedItem> LocalSocketSharedItems::takeInitialItems()
{
    return itemsOf(std::exchange(m_initialEntries, {}));
}

QList<SharedItem> LocalSocketSharedItems::itemsOf(const QStringList &entries) const
{
    QList<SharedItem> items;
    for (const QString &entry : entries) {
        if (std::optional<QList<SharedItem>> handedOff = m_readHandoff ? m_readHandoff(entry) : std::nullopt)
            items << *handedOff;
        else
            items << SharedItem{entry, QStringLiteral("file"), std::nullopt, std::nullopt};
    }
    return items;
}

bool LocalSocketSharedItems::isAnswered(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    const bool answered = socket.waitForConnected(kHandOverWaitMs);
    socket.abort();
    return answered;
}

bool LocalSocketSharedItems::handOver(const QString &name, const QStringList &entries)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kHandOverWaitMs))
        return false;
    for (const QString &entry : entries)
        socket.write(entry.toUtf8() + '\0');
    const bool written = socket.waitForBytesWritten(kHandOverWaitMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOverWaitMs);
    return written;
}
