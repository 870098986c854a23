#pragma once

#include "model/assets/object_schema.h"
#include "screens/asset_management/common_widgets/asset_list_adapter.h"
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_state.h"

#include <QHash>
#include <QVariantList>

/// One schema's type tree over the app-wide ObjecttypesListBloc: stores the schema as the home
/// page and asks for its types once shown and on a pull; a row's tap shows its type's objects
/// as the home content, its arrow folds or unfolds it.
///
/// Kinds: the state names; a state of another schema or account shows as the first one.
/// "ObjecttypesListLoaded" has "tree" (the types as a tree from the start, expanded; false when
/// a section follows them collapsed), "empty" (no types and no section) and "section"; the
/// error has "message". `rows` are the visible rows (type_rows::viewOf).
class ObjecttypesListAdapter : public AssetListAdapter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString workspaceId MEMBER m_workspaceId NOTIFY inputsChanged)
    /// The schema's JSON text.
    Q_PROPERTY(QString schema MEMBER m_schemaText NOTIFY inputsChanged)
    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    explicit ObjecttypesListAdapter(QObject *parent = nullptr);
    ObjecttypesListAdapter(AssetBrowseServices &services, QObject *parent = nullptr);
    ~ObjecttypesListAdapter() override;

    void start() override;

    QString title() const;
    QVariantList rows() const { return m_rows; }

    Q_INVOKABLE void refresh();
    /// The field's text after its pause: a search, or the whole tree again when empty.
    Q_INVOKABLE void searchChanged(const QString &text);
    /// The AQL sheet inside the schema.
    void openAql() override;
    Q_INVOKABLE void toggle(const QString &path);
    Q_INVOKABLE void openType(const QString &path);
    Q_INVOKABLE void back();
    Q_INVOKABLE void create();
    Q_INVOKABLE void scan();

Q_SIGNALS:
    void inputsChanged();
    void rowsChanged();

private:
    StateView viewOf(const objecttypes_list::ObjecttypesListState &state) const;
    const objecttypes_list::ObjecttypesListLoaded *loaded() const;
    void rebuildRows();
    const std::optional<OthersSection> *loadedSection() const override;
    void sendClearSearch() override;

    QString m_workspaceId;
    QString m_schemaText;
    model::assets::ObjectSchema m_schema;
    /// The nodes tapped to the other way than they started; a new list starts afresh.
    QHash<QString, bool> m_flipped;
    QVariantList m_rows;
};
