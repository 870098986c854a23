#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct ReleaseNotes;
struct WhatsNewServices;

/// The what's-new page: the sections of the release notes read once when
/// the page is made, which of them are collapsed (none at first), the
/// version action and the note cards' detail views.
class WhatsNewScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// Set when the page stands in the settings tab's detail pane.
    Q_PROPERTY(bool isTablet MEMBER m_isTablet NOTIFY isTabletChanged)
    /// "v." and the release's version; empty without release notes.
    Q_PROPERTY(QString versionText READ versionText NOTIFY notesChanged)
    /// The sections in file order (release_notes_rows::section).
    Q_PROPERTY(QVariantList sections READ sections NOTIFY notesChanged)
    /// The indices of the collapsed sections.
    Q_PROPERTY(QVariantList collapsed READ collapsed NOTIFY collapsedChanged)
public:
    /// The note's detail view, by navigator name.
    static const QString noteDetailsScreen;

    explicit WhatsNewScreenController(QObject *parent = nullptr);
    WhatsNewScreenController(WhatsNewServices &services, QObject *parent = nullptr);
    ~WhatsNewScreenController() override;

    void classBegin() override;
    void componentComplete() override {}

    QString versionText() const;
    QVariantList sections() const { return m_sections; }
    QVariantList collapsed() const;

    /// Collapses an open section, opens a collapsed one.
    Q_INVOKABLE void toggleSection(int index);
    /// The version action: the full release notes in the in-app web view,
    /// under the action's text; nothing without their address.
    Q_INVOKABLE void openReleaseNotes();
    /// A card's tap: the note's detail view, a dialog on a large window.
    Q_INVOKABLE void openNote(int section, int note);
    /// Empties the detail pane on a tablet, else closes the page.
    Q_INVOKABLE void back();

    int runningCount() const { return m_tasks.runningCount(); }

Q_SIGNALS:
    void isTabletChanged();
    void notesChanged();
    void collapsedChanged();

private:
    void read();

    WhatsNewServices *m_services = nullptr;
    bool m_isTablet = false;
    std::unique_ptr<ReleaseNotes> m_notes;
    QVariantList m_sections;
    QList<int> m_collapsed;
    OwnedTasks m_tasks;
};
