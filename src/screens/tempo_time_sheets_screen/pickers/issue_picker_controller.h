#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct TempoServices;

/// The sheet of the Tempo issue picker: its sections, the search of Jira's
/// issue picker as the user types (an answer for an older text is dropped) and,
/// on Data Center, the favourite stars, which flip at once and send the mark or
/// unmark without waiting, and flip back when Tempo refuses it.
class IssuePickerController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The form's sections ("name", "issues") and favourite keys.
    Q_PROPERTY(QVariantList sections READ sections WRITE setSections NOTIFY changed)
    Q_PROPERTY(QStringList favoriteIssues READ favoriteIssues WRITE setFavoriteIssues NOTIFY changed)
    Q_PROPERTY(bool stars MEMBER m_stars NOTIFY changed)
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(int selectedSection READ selectedSection NOTIFY changed)
    Q_PROPERTY(QVariantList shownIssues READ shownIssues NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(QVariantList historyResults READ historyResults NOTIFY changed)
    Q_PROPERTY(QVariantList currentResults READ currentResults NOTIFY changed)
    /// Both, history first.
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
    /// "searching", "results", "issues" or "noIssues".
    Q_PROPERTY(QString content READ content NOTIFY changed)
public:
    explicit IssuePickerController(QObject *parent = nullptr);
    ~IssuePickerController() override;

    void classBegin() override {}
    void componentComplete() override;
    void attach(TempoServices &services) { m_services = &services; }

    QVariantList sections() const { return m_sections; }
    void setSections(const QVariantList &sections);
    QStringList favoriteIssues() const { return m_favorites; }
    void setFavoriteIssues(const QStringList &keys);
    bool isOpen() const { return m_open; }
    int selectedSection() const { return m_selected; }
    QVariantList shownIssues() const;
    QString searchText() const { return m_searchText; }
    bool searching() const { return m_pending > 0; }
    QVariantList historyResults() const { return m_history; }
    QVariantList currentResults() const { return m_current; }
    QVariantList results() const { return m_history + m_current; }
    QString content() const;

    /// Opens on the first section with an empty search, or on the search when there is no section.
    Q_INVOKABLE void openSheet();
    Q_INVOKABLE void closeSheet();
    Q_INVOKABLE void selectSection(int index);
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void pick(const QVariantMap &entry);
    Q_INVOKABLE void toggleStar(const QVariantMap &entry);

Q_SIGNALS:
    void changed();
    void picked(const QVariantMap &entry);

private:
    /// Marks or unmarks the issue here: the favourite keys and the favourite section.
    void setStar(const QVariantMap &entry, bool starred);
    /// Index of the section named exactly "FAVORITE"; -1 when none is.
    int favouriteSection() const;

    TempoServices *m_services = nullptr;
    QVariantList m_sections;
    QStringList m_favorites;
    bool m_stars = false;
    bool m_open = false;
    int m_selected = 0;
    QString m_searchText;
    quint64 m_search = 0;
    int m_pending = 0;
    QVariantList m_history;
    QVariantList m_current;
    OwnedTasks m_tasks;
};
