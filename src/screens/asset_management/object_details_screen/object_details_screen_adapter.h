#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/asset_management/object_details_screen/object_details_state.h"

#include <QQmlParserStatus>

class ObjectDetailsBloc;
struct ObjectDetailsServices;

/// An Assets object's screen over a component of its own, closed with the screen: the title,
/// the two tabs and the details tab's rows; the taps on chips and linked rows open their
/// pages, the edit action the object's form, the attachments row the attachment sheet.
class ObjectDetailsScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString workspaceId MEMBER m_workspaceId NOTIFY inputsChanged)
    /// The object and its schema as JSON texts.
    Q_PROPERTY(QString object MEMBER m_objectJson NOTIFY inputsChanged)
    Q_PROPERTY(QString schema MEMBER m_schemaJson NOTIFY inputsChanged)
    /// The object's name, else its label, else its key.
    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY tabChanged)
    /// The activity filter action shows on the Activity tab only.
    Q_PROPERTY(bool showFilterAction READ showFilterAction NOTIFY tabChanged)
    /// How many kinds of activity the filter hides: the action's badge when above 0.
    Q_PROPERTY(int hiddenActivityKinds READ hiddenActivityKinds WRITE setHiddenActivityKinds NOTIFY tabChanged)
    /// The object can be edited once its details came.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
public:
    explicit ObjectDetailsScreenAdapter(QObject *parent = nullptr);
    ~ObjectDetailsScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start(ObjectDetailsServices &services);

    QString title() const;
    int currentTab() const { return m_currentTab; }
    bool showFilterAction() const { return m_currentTab == 1; }
    int hiddenActivityKinds() const { return m_hiddenActivityKinds; }
    void setHiddenActivityKinds(int count);
    bool canEdit() const;
    ObjectDetailsBloc *bloc() const { return m_bloc.get(); }

    /// Loads the details again (the pull to refresh).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void selectTab(int index);
    /// A tap on a chip of the row: a reference opens its object; other chips do nothing.
    Q_INVOKABLE void openChip(int row, int chip);
    /// A tap on a row of a section ("outbound", "inbound" or "issues").
    Q_INVOKABLE void openLinked(int row, const QString &section, int index);
    /// A tap on a linked row's lozenge: a connected issue's transitions; an object's does nothing.
    Q_INVOKABLE void openTransitions(int row, const QString &section, int index);
    Q_INVOKABLE void edit();
    /// The attachments row's add button: the sheet uploads to the object, then the list is read again.
    Q_INVOKABLE void addAttachments();
    /// A tile's delete mark: asks first, then deletes.
    Q_INVOKABLE void deleteAttachment(int row, int index);
    /// The activity filter action: opens the filter sheet once the activity tab offers it.
    Q_INVOKABLE void filterTapped();
    /// The activity tab tells that it can open its filter sheet.
    Q_INVOKABLE void offerActivityFilters() { m_activityFilters = true; }

Q_SIGNALS:
    void inputsChanged();
    void tabChanged();
    void activityFiltersRequested();

private:
    StateView viewOf(const ObjectDetailsState &state) const;
    const object_details::DynamicIssueField *rowAt(int row) const;
    /// The linked row of a section ("outbound", "inbound" or "issues"); none when out of range.
    const object_details::LinkedRow *linkedAt(int row, const QString &section, int index) const;
    void open(const object_details::RowTarget &target);

    ObjectDetailsServices *m_services = nullptr;
    BlocPtr<ObjectDetailsBloc> m_bloc;
    QString m_workspaceId;
    QString m_objectJson;
    QString m_schemaJson;
    int m_currentTab = 0;
    int m_hiddenActivityKinds = 1;
    bool m_activityFilters = false;
};
