#pragma once

#include "screens/asset_management/common_widgets/asset_list_adapter.h"
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_state.h"

/// The schemas list over the app-wide ObjectSchemasListBloc: asks for the workspace once shown
/// and on a pull; a schema row shows its type tree as the home content.
///
/// Kinds: the state names. "ObjectSchemasListLoaded" has "rows" (maps of "label", "count"),
/// "empty" (no rows and no section) and "section" (the global search section's view, absent
/// without one); "ObjectSchemasListLoadingError" has "message".
class ObjectSchemaListAdapter : public AssetListAdapter
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ObjectSchemaListAdapter(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    ObjectSchemaListAdapter(AssetBrowseServices &services, QObject *parent = nullptr);
    ~ObjectSchemaListAdapter() override;

    void start() override;

    /// The first frame and every pull.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void searchChanged(const QString &text);
    /// The AQL sheet over the whole workspace.
    void openAql() override;
    Q_INVOKABLE void openSchema(int row);
    Q_INVOKABLE void create();
    Q_INVOKABLE void scan();
    Q_INVOKABLE void learnMore();

private:
    const std::optional<OthersSection> *loadedSection() const override;
    void sendClearSearch() override;
    StateView viewOf(const object_schemas_list::ObjectSchemasListState &state) const;
    const object_schemas_list::ObjectSchemasListLoaded *loaded() const;
};
