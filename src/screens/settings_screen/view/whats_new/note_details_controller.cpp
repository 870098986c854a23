/*
 * Decides what a release note's detail page shows above its text and what its buttons do. Player,
 * picture and blank space are worked out on demand from the note, the player address and the
 * services, so that exactly one of them holds at a time. The address stays empty until
 * startPlayer() finds a video id. Without services there is no player, and the buttons do nothing.
 */
#include "screens/settings_screen/view/whats_new/note_details_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/settings_screen/view/whats_new/whats_new_services.h"
#include "screens/settings_screen/view/whats_new/youtube_video.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcNoteDetails, "trelliq.settings.whatsnew")

NoteDetailsController::NoteDetailsController(QObject *parent)
    : QObject(parent)
{
}

NoteDetailsController::NoteDetailsController(WhatsNewServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

// Done here and not in componentComplete(), because QML calls classBegin() before it sets
// properties: showsPlayer() has its services from the first binding on. The scope keeps ownership;
// the pointer is borrowed.
void NoteDetailsController::classBegin()
{
    QQmlEngine *engine = qmlEngine(this);
    if (engine && scopeOf(engine).isRegistered<WhatsNewServices>())
        m_services = scopeOf(engine).get<WhatsNewServices>().get();
}

void NoteDetailsController::setNote(const QVariantMap &note)
{
    if (note == m_note)
        return;
    m_note = note;
    Q_EMIT noteChanged();
    // The picture and the blank space depend on the note's "imageUrl", so the media properties
    // have to be read again as well.
    Q_EMIT mediaChanged();
}

bool NoteDetailsController::showsPlayer() const
{
    // canShowPages may be unset, which counts as no; the page then falls back to the picture or
    // the blank space.
    return !m_playerAddress.isEmpty() && m_services && m_services->canShowPages && m_services->canShowPages();
}

bool NoteDetailsController::showsPicture() const
{
    return !showsPlayer() && !m_note.value(QStringLiteral("imageUrl")).toString().isEmpty();
}

bool NoteDetailsController::showsBlank() const
{
    return !showsPlayer() && m_note.value(QStringLiteral("imageUrl")).toString().isEmpty();
}

void NoteDetailsController::startPlayer()
{
    const QString id = youtube_video::idOf(m_note.value(QStringLiteral("recordUrl")).toString());
    const QUrl address = id.isEmpty() ? QUrl() : youtube_video::embedAddress(id);
    // A note without a video id gives an empty address, equal to the initial one, so nothing is
    // signalled and the picture stays.
    if (address == m_playerAddress)
        return;
    m_playerAddress = address;
    Q_EMIT mediaChanged();
}

void NoteDetailsController::openAction()
{
    if (!m_services || !m_note.value(QStringLiteral("hasAction")).toBool())
        return;
    const QUrl url(m_note.value(QStringLiteral("actionUrl")).toString());
    // A release note is outside content: only a web address leaves the app.
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http") || url.host().isEmpty()) {
        qCWarning(lcNoteDetails) << "a note's action that is not a web address was not opened";
        return;
    }
    // With no openUrl set nothing happens and nothing is logged; the warning is for an attempt
    // that returned false.
    if (m_services->openUrl && !m_services->openUrl(url))
        qCWarning(lcNoteDetails) << "nothing could open the note's action";
}

void NoteDetailsController::close()
{
    if (m_services)
        m_services->navigator.pop();
}
