#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/asset_management/asset_actions.h"
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_state.h"

#include <QQmlParserStatus>

#include <memory>

struct AssetBrowseServices;

/// The schemas list over the app-wide ObjectSchemasListBloc: asks for the workspace once shown
/// and on a pull; a schema row shows its type tree as the home content.
///
/// Kinds: the state names. "ObjectSchemasListLoaded" has "rows" (maps of "label", "count"),
/// "empty" (no rows and no section) and "section" (the global search section's view, absent
/// without one); "ObjectSchemasListLoadingError" has "message".
class ObjectSchemaListAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The create and scan buttons: loaded and not searching.
    Q_PROPERTY(bool showActions READ showActions NOTIFY actionsChanged)
public:
    explicit ObjectSchemaListAdapter(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    ObjectSchemaListAdapter(AssetBrowseServices &services, QObject *parent = nullptr);
    ~ObjectSchemaListAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    bool showActions() const;

    /// The first frame and every pull.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void searchOpened();
    Q_INVOKABLE void searchChanged(const QString &text);
    /// The field closed with its back arrow, or its close icon tapped.
    Q_INVOKABLE void searchClosed();
    Q_INVOKABLE void clearSearch();
    /// The field's filter icon: the AQL sheet over the whole workspace.
    Q_INVOKABLE void openAql();
    /// The field's end control for its text: "filter" (the AQL sheet) while empty, else "close".
    Q_INVOKABLE QString suffixIconFor(const QString &text) const;
    Q_INVOKABLE void suffixTapped(const QString &text);
    Q_INVOKABLE void openSchema(int row);
    Q_INVOKABLE void create();
    Q_INVOKABLE void scan();
    Q_INVOKABLE void openSectionRow(bool objectRow, int index);
    Q_INVOKABLE void learnMore();
    Q_INVOKABLE void openHomeSheet();

Q_SIGNALS:
    void actionsChanged();
    /// The search field should show no text.
    void searchCleared();

private:
    StateView viewOf(const object_schemas_list::ObjectSchemasListState &state) const;
    const object_schemas_list::ObjectSchemasListLoaded *loaded() const;

    AssetBrowseServices *m_services = nullptr;
    std::unique_ptr<AssetActions> m_actions;
    bool m_searching = false;
};
