#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "model/assets/object_schema.h"
#include "model/assets/schema_objecttype.h"
#include "screens/asset_management/asset_actions.h"
#include "screens/asset_management/objects_list_screen/object_rows_model.h"
#include "screens/asset_management/objects_list_screen/objects_list_state.h"

#include <QQmlParserStatus>

#include <memory>
#include <optional>

class ObjectsListBloc;
struct AssetBrowseServices;

/// One objects list over a component of its own, closed with the screen: a type's objects (by
/// the attribute chips), the objects of an AQL query inside a schema, or a workspace-wide
/// query's ("Object Search"). Stores itself as the home page when opened.
///
/// Kinds: the state names. "ObjectsListLoaded" has "loadingMore", "empty" (no rows and no
/// section), "sectionOnly", "section", "chips" (maps of "label", "selected") and "showChips";
/// the error has "message". The loaded objects are the rows of `rows`, which grows page by page.
class ObjectsListAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString workspaceId MEMBER m_workspaceId NOTIFY inputsChanged)
    /// The schema's and the object type's JSON texts; empty for none.
    Q_PROPERTY(QString schema MEMBER m_schemaText NOTIFY inputsChanged)
    Q_PROPERTY(QString objectType MEMBER m_objectTypeText NOTIFY inputsChanged)
    Q_PROPERTY(QString aql MEMBER m_aql NOTIFY inputsChanged)
    Q_PROPERTY(bool showBackButton MEMBER m_showBackButton NOTIFY inputsChanged)
    Q_PROPERTY(bool openedAsPage MEMBER m_openedAsPage NOTIFY inputsChanged)
    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    Q_PROPERTY(bool hasSchema READ hasSchema NOTIFY inputsChanged)
    /// The add and scan buttons: a list with a schema, loaded, not searching.
    Q_PROPERTY(bool showActions READ showActions NOTIFY actionsChanged)
    Q_PROPERTY(bool showBack READ showBack NOTIFY actionsChanged)
    /// The search field's end icon: "filter" (the AQL sheet) or "close".
    Q_PROPERTY(QString suffixIcon READ suffixIcon NOTIFY actionsChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
public:
    /// How far past its half a list is scrolled before the next page is asked for.
    static constexpr qreal kPagingAt = 0.5;

    explicit ObjectsListAdapter(QObject *parent = nullptr);
    ObjectsListAdapter(AssetBrowseServices &services, QObject *parent = nullptr);
    ~ObjectsListAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    QString title() const;
    bool hasSchema() const { return m_schema.has_value(); }
    bool showActions() const;
    bool showBack() const { return !m_searching; }
    QString suffixIcon() const;
    ObjectRowsModel *rows() { return &m_rows; }

    Q_INVOKABLE void refresh();
    /// The list scrolled to `position` of `extent`: from its half on, the next page.
    Q_INVOKABLE void scrolled(qreal position, qreal extent);
    Q_INVOKABLE void searchOpened();
    Q_INVOKABLE void searchChanged(const QString &text);
    Q_INVOKABLE void searchClosed();
    /// The field's end icon: the AQL sheet while the text is empty in a schema, else clear.
    Q_INVOKABLE void suffixTapped();
    Q_INVOKABLE void openObject(int row);
    Q_INVOKABLE void create();
    Q_INVOKABLE void scan();
    Q_INVOKABLE void back();
    Q_INVOKABLE void tapChip(int index);
    Q_INVOKABLE void openSectionRow(bool objectRow, int index);
    Q_INVOKABLE void openHomeSheet();

    const ObjectsListBloc &bloc() const { return *m_bloc; }

Q_SIGNALS:
    void inputsChanged();
    void actionsChanged();
    void searchCleared();
    /// The search field should close (the AQL sheet's Search or Cancel ended the search).
    void searchCollapsed();

private:
    StateView viewOf(const objects_list::ObjectsListState &state) const;
    const objects_list::ObjectsListLoaded *loaded() const;
    objects_list::GetInitialObjects initialEvent() const;
    void setSearching(bool searching);
    void clearSearch();
    void openAql();

    AssetBrowseServices *m_services = nullptr;
    std::unique_ptr<AssetActions> m_actions;
    BlocPtr<ObjectsListBloc> m_bloc;
    ObjectRowsModel m_rows;
    QString m_workspaceId;
    QString m_schemaText;
    QString m_objectTypeText;
    QString m_aql;
    bool m_showBackButton = false;
    bool m_openedAsPage = false;
    std::optional<model::assets::ObjectSchema> m_schema;
    std::optional<model::assets::SchemaObjecttype> m_objectType;
    bool m_searching = false;
    QString m_searchText;
};
