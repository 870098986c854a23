/*
 * Asks the desktop portal over D-Bus for a file dialog and turns its signal into a result that can
 * be awaited. pickFiles subscribes a ResponseReceiver to the request's path, sends OpenFile and
 * waits for the receiver's future. That future is completed by the Response signal or by a failed
 * call, whichever comes first. A cancelled dialog, a failed call and a missing session bus all
 * give an empty list.
 */
#include "platform/portal_file_picker.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QFuture>
#include <QPromise>
#include <QUrl>
#include <QUuid>

#include <QCoroFuture>

#include <memory>

namespace {

using Filter = QPair<uint, QString>;
// One entry of the dialog's filter list, D-Bus type (sa(us)): a name, then pairs of pattern kind
// and pattern text.
struct NamedFilter
{
    QString name;
    QList<Filter> patterns;
};

QDBusArgument &operator<<(QDBusArgument &argument, const NamedFilter &filter)
{
    argument.beginStructure();
    argument << filter.name;
    // The element type is named so that an empty array has a signature too; Qt works out the
    // signature of NamedFilter by writing a default one.
    argument.beginArray(qMetaTypeId<Filter>());
    for (const Filter &pattern : filter.patterns) {
        argument.beginStructure();
        argument << pattern.first << pattern.second;
        argument.endStructure();
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, NamedFilter &filter)
{
    argument.beginStructure();
    argument >> filter.name;
    argument.beginArray();
    // A filter that is read into twice must not keep its earlier patterns.
    filter.patterns.clear();
    while (!argument.atEnd()) {
        Filter pattern;
        argument.beginStructure();
        argument >> pattern.first >> pattern.second;
        argument.endStructure();
        filter.patterns << pattern;
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(NamedFilter)

namespace {

/// Receives the portal's Response signal for one request.
class ResponseReceiver : public QObject
{
    Q_OBJECT
public:
    QPromise<QStringList> promise;

public Q_SLOTS:
    // Code 0 means the user confirmed the dialog; with any other code the list stays empty. URIs
    // that are not local files are left out.
    void response(uint code, const QVariantMap &results)
    {
        if (m_done)
            return;
        QStringList paths;
        if (code == 0) {
            for (const QString &uri : results.value(QStringLiteral("uris")).toStringList()) {
                const QUrl url(uri);
                if (url.isLocalFile())
                    paths << url.toLocalFile();
            }
        }
        finish(paths);
    }

    // Completes the promise once and schedules the receiver's deletion. Both the signal and the
    // failed call end here, so m_done turns away whichever comes second.
    void finish(const QStringList &paths)
    {
        if (m_done)
            return;
        m_done = true;
        promise.addResult(paths);
        promise.finish();
        deleteLater();
    }

private:
    bool m_done = false;
};

NamedFilter filterOf(FilePicker::Kind kind)
{
    // Kind 1 of a pattern is a MIME type.
    switch (kind) {
    case FilePicker::Kind::Images:
        return {QStringLiteral("Images"), {{1u, QStringLiteral("image/*")}}};
    case FilePicker::Kind::Videos:
        return {QStringLiteral("Videos"), {{1u, QStringLiteral("video/*")}}};
    case FilePicker::Kind::Any:
        break;
    }
    return {QStringLiteral("All files"), {{0u, QStringLiteral("*")}}};
}

} // namespace

QCoro::Task<QStringList> PortalFilePicker::pickFiles(Kind kind, bool multiple)
{
    // QtDBus can marshal the filters only after their types are registered; doing it again on a
    // later call changes nothing.
    qDBusRegisterMetaType<Filter>();
    qDBusRegisterMetaType<QList<Filter>>();
    qDBusRegisterMetaType<NamedFilter>();
    qDBusRegisterMetaType<QList<NamedFilter>>();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return QStringList();

    // The request's object path is known in advance from the token, so the
    // answer cannot arrive before we listen for it.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // The portal builds the path from the caller's bus name without its colon and with dots as
    // underscores: ":1.42" becomes "1_42".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);

    // It has no parent and lives until finish runs, which may be long after the call was sent.
    auto *receiver = new ResponseReceiver;
    receiver->promise.start();
    // Taken before anything can complete the promise; the future keeps the result after the
    // receiver is gone.
    QFuture<QStringList> answer = receiver->promise.future();
    bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"), requestPath,
                QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), receiver,
                SLOT(response(uint, QVariantMap)));

    const NamedFilter filter = filterOf(kind);
    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("multiple"), multiple},
                        {QStringLiteral("filters"), QVariant::fromValue(QList<NamedFilter>{filter})}};
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.FileChooser"), QStringLiteral("OpenFile"));
    call << QString() << QStringLiteral("Attach files") << options;
    // A successful reply only says that the request was accepted; the paths come later with the
    // signal. So the handler acts on errors alone, without which the await would never end.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), receiver);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, receiver, [receiver](QDBusPendingCallWatcher *done) {
        // No portal, or it refused the request: nothing was chosen.
        if (done->isError())
            receiver->finish({});
        done->deleteLater();
    });
    co_return co_await answer;
}

#include "portal_file_picker.moc"
