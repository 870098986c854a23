#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "core/clock/clock.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/cloud_issue_list_project_view_mode_event.h"
#include "screens/cloud_issue_list_project_view_mode/view/chip_fit.h"
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_table_model.h"

#include <QDate>
#include <QQmlParserStatus>
#include <QVariantList>

#include <list>
#include <optional>

class CloudIssueListProjectViewModeBloc;
struct CloudIssueListServices;
struct CloudIssueListProjectViewModeLoaded;

/// The List tab of a business project over a component of its own, made with
/// the tab and closed with it: the toolbar, the rows as cards or a table, the
/// groups, and the sheets' rows and choices. Every rule of what to show and to
/// send is here; the views lay it out.
class CloudIssueListAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The project, as the project screen hands it to its tab (id, key, name, projectTypeKey).
    Q_PROPERTY(QVariantMap project MEMBER m_projectArgument NOTIFY inputsChanged)
    Q_PROPERTY(CloudIssueTableModel *rows READ rows CONSTANT)
    /// The tablet draws a table of the shown columns, the phone cards.
    Q_PROPERTY(bool tablet READ tablet NOTIFY layoutChanged)
    /// "groups", "rows" or "empty".
    Q_PROPERTY(QString body READ body NOTIFY changed)
    /// Each { title, rows } with its own table model.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY groupsChanged)
    /// The recently used users, each { name, picture, ringed }.
    Q_PROPERTY(QVariantList recentUsers READ recentUsers NOTIFY recentUsersChanged)
    Q_PROPERTY(int shownFieldCount READ shownFieldCount NOTIFY changed)
    Q_PROPERTY(bool filtersActive READ filtersActive NOTIFY changed)
    Q_PROPERTY(QString groupLabel READ groupLabel NOTIFY changed)
    Q_PROPERTY(bool grouped READ grouped NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /// The column sheet: { shown, available, shownCount, availableCount }, rows { fieldId, name, selected }.
    Q_PROPERTY(QVariant fieldGroups READ qmlFieldGroups NOTIFY fieldSheetChanged)
    /// The group-by sheet's rows, each { title, fieldId, mark, checked }: the mark a glyph's name, or "priority".
    Q_PROPERTY(QVariantList groupRows READ groupRows NOTIFY groupRowsChanged)
    /// The filters sheet: the switches, the dates and the options of each list.
    Q_PROPERTY(QVariant filters READ qmlFilters NOTIFY filtersChanged)
    /// The open edit sheet: { sheet, title, text, rows: [{ label, icon, marked }] }, or empty.
    Q_PROPERTY(QVariant editSheet READ qmlEditSheet NOTIFY editSheetChanged)
    /// Quick create: { types: [{ name, icon }], chosen, canCreate }.
    Q_PROPERTY(QVariant quickCreate READ qmlQuickCreate NOTIFY quickCreateChanged)
    /// The open day picker of a date cell: { initial, first, last }, each [year, month, day]; empty when closed.
    Q_PROPERTY(QVariant datePicker READ qmlDatePicker NOTIFY datePickerChanged)
public:
    explicit CloudIssueListAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the project set before `start`.
    explicit CloudIssueListAdapter(CloudIssueListServices &services, QObject *parent = nullptr);
    ~CloudIssueListAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    CloudIssueListProjectViewModeBloc *bloc() const { return m_bloc.get(); }
    CloudIssueTableModel *rows() const { return m_rows; }
    bool tablet() const;
    QString body() const;
    // The lists and maps the views draw rows from, as last told: each is told again only when
    // it changed, so that a state that changes nothing of it (a page read) rebuilds none of
    // the toolbar's, the sheets' or the groups' rows.
    QVariantList groups() const { return m_views.groups; }
    QVariantList recentUsers() const { return m_views.recentUsers; }
    int shownFieldCount() const;
    bool filtersActive() const;
    QString groupLabel() const;
    bool grouped() const;
    bool busy() const;
    QVariantMap fieldGroups() const { return m_views.fieldGroups; }
    QVariantList groupRows() const { return m_views.groupRows; }
    QVariantMap filters() const { return m_views.filters; }
    QVariantMap editSheet() const { return m_editSheet; }
    QVariantMap quickCreate() const { return m_views.quickCreate; }
    QVariantMap datePicker() const;
    // The maps as plain vars for QML, so that qmllint lets views read their keys.
    QVariant qmlFieldGroups() const { return fieldGroups(); }
    QVariant qmlFilters() const { return filters(); }
    QVariant qmlEditSheet() const { return editSheet(); }
    QVariant qmlQuickCreate() const { return quickCreate(); }
    QVariant qmlDatePicker() const { return datePicker(); }

    /// Pull to refresh, and the failure's "Retry".
    Q_INVOKABLE void refresh();
    /// A toolbar avatar: the user toggled as assignee and recent user, the list reloaded 300 ms later.
    Q_INVOKABLE void tapAvatar(int index);
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void fieldSearch(const QString &text);
    Q_INVOKABLE void toggleField(const QString &fieldId);
    /// A shown field dragged from one place of the displayed list to another.
    Q_INVOKABLE void moveField(int from, int to);
    Q_INVOKABLE void fieldsSheetClosed();
    Q_INVOKABLE void selectGroup(const QString &fieldId);
    Q_INVOKABLE void groupSheetClosed();
    /// A tap on an option of the filters sheet: `list` is "assignees", "reporters", "labels",
    /// "priorities", "statuses" or "issueTypes".
    Q_INVOKABLE void toggleFilterOption(const QString &list, int index);
    /// "assignedToMe", "dueThisWeek" or "doneItems" switched.
    Q_INVOKABLE void toggleFilterFlag(const QString &flag);
    /// A picked day ("yyyy-MM-dd") for one of the six dates, or its clearing.
    Q_INVOKABLE void setFilterDate(const QString &date, const QString &day);
    Q_INVOKABLE void clearFilterDate(const QString &date);
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void filtersSheetClosed();

    /// A tap on a card: the issue's details, and the row busy until the list has read it again.
    Q_INVOKABLE void openIssue(CloudIssueTableModel *model, int row);
    /// A phone card's actions control: nothing while its issue is being written; the list
    /// is read again once the chosen action has finished.
    Q_INVOKABLE void cardActions(CloudIssueTableModel *model, int row);
    /// A tap on a value: the edit sheet of its field, the day picker, the transitions or nothing.
    Q_INVOKABLE void tapCell(CloudIssueTableModel *model, int row, const QString &fieldId);
    /// How a card's chips (options, or labels of either kind) fill a value area `width` wide,
    /// in a group's card or not, for the issue's first field or another.
    Q_INVOKABLE ChipFit cardChips(bool options, int count, qreal width, bool inGroup, bool firstField) const;
    Q_INVOKABLE void chooseEditRow(int index);
    Q_INVOKABLE void editDone(const QString &text);
    Q_INVOKABLE void editSheetClosed();
    /// The day picked in the open day picker: written to the tapped cell's field as "yyyy-MM-dd".
    /// A date of the filters sheet is picked, not typed: the day picker over it, on its day
    /// or today, offering 1993 to 2030.
    Q_INVOKABLE void openFilterDatePicker(const QString &date);
    Q_INVOKABLE void pickDate(int year, int month, int day);
    Q_INVOKABLE void dismissDatePicker();

    /// Quick create opens again on the first type.
    Q_INVOKABLE void quickCreateOpened();
    Q_INVOKABLE void chooseCreateType(int index);
    /// Sends the summary with the chosen type; a blank one sends nothing.
    Q_INVOKABLE void createIssue(const QString &summary);

Q_SIGNALS:
    void inputsChanged();
    void layoutChanged();
    void groupsChanged();
    void recentUsersChanged();
    void groupRowsChanged();
    void filtersChanged();
    void fieldSheetChanged();
    void editSheetChanged();
    void quickCreateChanged();
    void datePickerChanged();
    /// The edit sheet's change is written and the list has read it again: the sheet closes.
    void editFinished();

private:
    void react();
    /// Builds the views' lists again and tells those that changed.
    void updateViews();
    QVariantList buildGroups() const;
    QVariantList buildRecentUsers() const;
    QVariantMap buildFieldGroups() const;
    QVariantList buildGroupRows() const;
    QVariantMap buildFilters() const;
    QVariantMap buildQuickCreate() const;
    const CloudIssueListProjectViewModeLoaded *loaded() const;
    model::Project project() const;
    void reload(cloud_list::GetIssueList event);
    void showEditSheet();
    void afterReturn(const model::JiraIssue &issue);

    CloudIssueListServices *m_services = nullptr;
    QVariantMap m_projectArgument;
    BlocPtr<CloudIssueListProjectViewModeBloc> m_bloc;
    CloudIssueTableModel *m_rows = nullptr;
    QList<CloudIssueTableModel *> m_groupModels;
    QString m_fieldSearch;
    struct Views
    {
        QVariantList groups;
        QVariantList recentUsers;
        QVariantMap fieldGroups;
        QVariantList groupRows;
        QVariantMap filters;
        QVariantMap quickCreate;
    };
    Views m_views;
    std::list<ScheduledCall> m_avatarReloads;
    quint64 m_seenRevision = 0;

    /// The open edit sheet's issue and field, with the rows the sheet offers.
    struct Edit;
    std::unique_ptr<Edit> m_edit;
    QVariantMap m_editSheet;

    /// What the open day picker is for: a date cell's issue and field, or a date of the
    /// filters sheet by name; the day it opens on and the days it offers.
    struct DatePick
    {
        std::optional<model::JiraIssue> issue;
        std::optional<model::JiraField> field;
        QString filterDate;
        QDate initial;
        QDate first;
        QDate last;
    };
    std::optional<DatePick> m_datePick;

    int m_createType = 0;
    /// From a tap on Create until the component has answered it.
    bool m_createSent = false;
};
