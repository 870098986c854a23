#pragma once

#include "app/analytics/analytics_event_key.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/asset_management/asset_actions.h"
#include "screens/asset_management/common_widgets/others_section.h"

#include <QQmlParserStatus>

#include <memory>
#include <optional>

struct AssetBrowseServices;

/// What the schemas list and a schema's type tree share: their services from the view's engine,
/// the search field (open, it hides the create and scan buttons; its end control opens the AQL
/// sheet while the field is empty, else clears it), the global search section's rows and the
/// home sheet.
class AssetListAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    /// The create and scan buttons: loaded and not searching.
    Q_PROPERTY(bool showActions READ showActions NOTIFY actionsChanged)
public:
    ~AssetListAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    /// Follows the list's component; for tests, called by the test.
    virtual void start() = 0;

    bool showActions() const { return loadedSection() && !m_searching; }

    Q_INVOKABLE void searchOpened();
    /// The field closed with its back arrow, or its close icon tapped.
    Q_INVOKABLE void searchClosed();
    Q_INVOKABLE void clearSearch();
    /// The field's end control for its text: "filter" (the AQL sheet) while empty, else "close".
    Q_INVOKABLE QString suffixIconFor(const QString &text) const;
    Q_INVOKABLE void suffixTapped(const QString &text);
    Q_INVOKABLE void openSectionRow(bool objectRow, int index);
    Q_INVOKABLE void openHomeSheet();
    /// The field's filter icon: the AQL sheet.
    Q_INVOKABLE virtual void openAql() = 0;

Q_SIGNALS:
    void actionsChanged();
    /// The search field should show no text.
    void searchCleared();

protected:
    AssetListAdapter(AnalyticsEventKey searchOpenedEvent, AssetBrowseServices *services, QObject *parent);

    /// The section of the list's loaded state (of the active account and of this list); null
    /// while the list is not loaded.
    virtual const std::optional<OthersSection> *loadedSection() const = 0;
    /// Asks the list's component for the list without the search.
    virtual void sendClearSearch() = 0;

    AssetBrowseServices *m_services = nullptr;
    std::unique_ptr<AssetActions> m_actions;

private:
    AnalyticsEventKey m_searchOpenedEvent;
    bool m_searching = false;
};
