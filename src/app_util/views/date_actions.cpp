/*
 * Offers two things for a date: a calendar event or a copy on the clipboard. Opening the sheet
 * passes this object to the view, which calls back into it to push the event page or to copy.
 * Navigator, toasts and clipboard are held by reference and must outlive the object.
 */
#include "app_util/views/date_actions.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"

#include <QClipboard>
#include <QUrl>

const QString &DateActions::sheetName()
{
    static const QString name = QStringLiteral("dateActions");
    return name;
}

const QString &DateActions::addEventScreenName()
{
    static const QString name = QStringLiteral("addEvent");
    return name;
}

DateActions::DateActions(Navigator &navigator, Toasts &toasts, QClipboard &clipboard, Translate translate,
                         QTimeZone zone, QObject *parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_toasts(toasts)
    , m_clipboard(clipboard)
    , m_translate(std::move(translate))
    , m_zone(std::move(zone))
{
    // Several objects can share one navigator, so the view is registered by the first of them
    // only.
    if (!m_navigator.hasScreen(sheetName()))
        m_navigator.registerScreen(sheetName(), QUrl(QStringLiteral("qrc:/Trelliq/AppUtil/qml/DateActionSheet.qml")));
}

// Date and title are taken by value because the coroutine is suspended while the sheet is open,
// when a caller's references could already be gone.
QCoro::Task<void> DateActions::createEventFromDate(QDateTime date, QString title)
{
    SheetOptions options;
    options.showTitleBar = false;
    // The labels are translated here, so a language change shows at the next opening. The view
    // gets a plain pointer to this object, which therefore has to live as long as the sheet.
    const QVariantMap arguments{{QStringLiteral("actions"), QVariant::fromValue(this)},
                                {QStringLiteral("date"), date},
                                {QStringLiteral("eventTitle"), title},
                                {QStringLiteral("heading"),
                                 m_translate(QStringLiteral("addEventToCalendar"), QStringLiteral("Add event to calendar"))},
                                {QStringLiteral("createEventLabel"),
                                 m_translate(QStringLiteral("createEvent"), QStringLiteral("Create event"))},
                                {QStringLiteral("copyLabel"), m_translate(QStringLiteral("copy"), QStringLiteral("Copy"))}};
    auto closed = m_navigator.showDialogOrBottomSheet(sheetName(), arguments, options);
    co_await closed;
}

void DateActions::createEvent(const QDateTime &date, const QString &title)
{
    m_navigator.push(addEventScreenName(), {{QStringLiteral("date"), date}, {QStringLiteral("title"), title}});
}

QString DateActions::copyText(const QDateTime &date, const QTimeZone &zone)
{
    // The zone decides the day: 23:30 UTC on 1 March 2024, copied in a zone two hours ahead, gives
    // "03-02-2024".
    return date.toTimeZone(zone).toString(QStringLiteral("MM-dd-yyyy"));
}

void DateActions::copy(const QDateTime &date)
{
    const QString text = copyText(date, m_zone);
    m_clipboard.setText(text);
    // Setting the text reports no failure, so it is read back, and the user is told of a copy only
    // when the clipboard really holds it.
    if (m_clipboard.text() != text)
        return;
    // The toast has no English text of its own: without a translation the
    // date is copied silently.
    const QString done = m_translate(QStringLiteral("dateCopiedToClipboard"), QString());
    if (!done.isEmpty())
        m_toasts.show(done);
}
