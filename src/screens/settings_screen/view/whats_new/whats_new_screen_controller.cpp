/*
 * Feeds the what's-new page from one reading of the release notes and carries out its taps. The
 * services come through the constructor or, for an object made by QML, from the engine's scope in
 * classBegin(); either way read() follows at once. It fills the rows that the section indices
 * refer to and keeps the notes for the version text and the web address. Navigation that takes
 * time runs in m_tasks.
 */
#include "screens/settings_screen/view/whats_new/whats_new_screen_controller.h"

#include "app_util/common_functions.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/settings_screen/view/whats_new/release_notes_rows.h"
#include "screens/settings_screen/view/whats_new/whats_new_services.h"

#include <QQmlEngine>

const QString WhatsNewScreenController::noteDetailsScreen = QStringLiteral("noteDetails");

WhatsNewScreenController::WhatsNewScreenController(QObject *parent)
    : QObject(parent)
{
}

WhatsNewScreenController::WhatsNewScreenController(WhatsNewServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
    read();
}

WhatsNewScreenController::~WhatsNewScreenController() = default;

void WhatsNewScreenController::classBegin()
{
    // Without an engine or registered services m_services stays null and the page has no sections;
    // the methods that use the services check for that.
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || !scopeOf(engine).isRegistered<WhatsNewServices>())
        return;
    m_services = scopeOf(engine).get<WhatsNewServices>().get();
    read();
}

void WhatsNewScreenController::read()
{
    // Both callers set m_services before this, as it is used unchecked. A releaseNotes function
    // that was not set counts as no notes.
    std::optional<ReleaseNotes> notes = m_services->releaseNotes ? m_services->releaseNotes() : std::nullopt;
    // The rows must be built before the next statement, which moves the notes' content away.
    m_sections = release_notes_rows::sections(notes);
    m_notes = notes ? std::make_unique<ReleaseNotes>(std::move(*notes)) : nullptr;
    Q_EMIT notesChanged();
}

QString WhatsNewScreenController::versionText() const
{
    return m_notes ? release_notes_rows::versionText(m_notes->version) : QString();
}

QVariantList WhatsNewScreenController::collapsed() const
{
    QVariantList indices;
    for (int index : m_collapsed)
        indices.append(index);
    return indices;
}

void WhatsNewScreenController::toggleSection(int index)
{
    if (index < 0 || index >= m_sections.size())
        return;
    // removeOne() returns false when the index was not there, so an index is listed at most once:
    // with 0 and 2 collapsed, toggling 2 leaves 0, and toggling 1 then gives 0 and 1.
    if (!m_collapsed.removeOne(index))
        m_collapsed.append(index);
    Q_EMIT collapsedChanged();
}

void WhatsNewScreenController::openReleaseNotes()
{
    if (!m_services || !m_notes || !m_notes->url || m_notes->url->isEmpty())
        return;
    m_tasks.run(CommonFunctions::showWebView(m_services->navigator, *m_notes->url, versionText(), {}, false), [] {});
}

void WhatsNewScreenController::openNote(int section, int note)
{
    if (!m_services)
        return;
    // An unknown section index needs no check of its own: value() gives an empty variant, which
    // ends as an empty list, and the range check below then refuses the note.
    const QVariantList notes = m_sections.value(section).toMap().value(QStringLiteral("notes")).toList();
    if (note < 0 || note >= notes.size())
        return;
    const bool large = m_services->navigator.isDesktopOrTablet();
    ScreenOptions options;
    options.barrierDismissible = true;
    options.contentPadding = large ? 0 : 15;
    options.fullScreenDialog = true;
    options.useAlertDialog = false;
    const QVariantMap arguments{{QStringLiteral("note"), notes.at(note)}, {QStringLiteral("isLarge"), large}};
    m_tasks.run(m_services->navigator.openScreen(noteDetailsScreen, arguments, options), [](const QVariant &) {});
}

void WhatsNewScreenController::back()
{
    if (!m_services)
        return;
    if (m_isTablet && m_services->hideSecondPane)
        m_services->hideSecondPane();
    else
        m_services->navigator.pop();
}
