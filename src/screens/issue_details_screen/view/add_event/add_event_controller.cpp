/*
 * Runs the add-event form: it prepares the start's text and, on create, writes the event to a
 * calendar file and has the desktop open it. QML creation goes through componentComplete, which
 * fetches the services and then calls start; with services passed to the constructor, start can be
 * called directly. Without services, start and create do nothing.
 */
#include "screens/issue_details_screen/view/add_event/add_event_controller.h"

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "platform/file_opener.h"
#include "screens/issue_details_screen/view/add_event/add_event_services.h"
#include "screens/issue_details_screen/view/add_event/ics_event.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQmlEngine>
#include <QUuid>

AddEventController::AddEventController(QObject *parent)
    : QObject(parent)
{
}

AddEventController::AddEventController(AddEventServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void AddEventController::componentComplete()
{
    // QML calls this once the initial properties are set. An object outside an engine keeps the
    // services it was constructed with.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<AddEventServices>().get();
    start();
}

void AddEventController::start()
{
    if (!m_services)
        return;
    if (m_services->logPageShown)
        m_services->logPageShown();
    // The text is made only when the language arrives, from the start held at that moment.
    m_tasks.run(m_services->preferences.getLocale(), [this](const QString &language) {
        m_startText = QLocale(language).toString(m_start.date(), QStringLiteral("MM-dd-yyyy"));
        Q_EMIT changed();
    });
}

void AddEventController::create()
{
    if (!m_services)
        return;
    if (m_title.isEmpty()) {
        m_services->toasts.show(m_services->text(QStringLiteral("pleaseEnterATitle"), QStringLiteral("Please add a title")));
        return;
    }
    const IcsEvent event = IcsEvent::fromForm(m_title, m_description, m_start, m_reminderMinutes);
    // The file's name is the app's own; nothing typed or sent by the server names it.
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString path = QDir(m_services->folder).filePath(QStringLiteral("event-") + uid + QStringLiteral(".ics"));
    QFile file(path);
    // The order matters: opening a file does not create its folder, so mkpath runs first, and a
    // failure at one step skips the later ones.
    if (!QDir().mkpath(m_services->folder) || !file.open(QIODevice::WriteOnly)
        || file.write(event.toIcs(uid, QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs(), Qt::UTC))) < 0) {
        m_services->toasts.show(m_services->text(QStringLiteral("errorPleaseTryAgain"), QStringLiteral("An error has occured")),
                                Toasts::Kind::Error);
        return;
    }
    // Closing flushes buffered bytes, so the program opening the file next finds the whole event.
    file.close();
    m_lastFile = path;
    Q_EMIT changed();
    // Whether the calendar took the event is its own business.
    [[maybe_unused]] const std::optional<QString> refused = m_services->files.open(path);
}
