#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/components/bloc/components_state.h"

#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantList>

#include <optional>

class ComponentsBloc;
struct ComponentsServices;

/// The components tab over a ComponentsBloc of its own, made with the tab and
/// closed with it: the cards under the search, the add button, each card's
/// actions with the editor and the delete confirmation, and a component's
/// issues (a page on a narrow window; from 900 wide the list, the component's
/// issues and the chosen issue's details side by side).
///
/// Kinds: the bloc's states ("ComponentsInitial", "ComponentsLoading",
/// "ComponentsLoaded", "ComponentsError"). The cards are a property of their
/// own, since the search and the choice narrow and mark them too.
class ComponentsScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The project record: "id", "key", "name".
    Q_PROPERTY(QVariantMap project MEMBER m_project NOTIFY inputsChanged)
    /// The window's width, as the view tells it.
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    /// The window is at least 900 wide: three panes.
    Q_PROPERTY(bool wide READ wide NOTIFY layoutChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchChanged)
    /// Per card "id", "name", "description", "archived", "statusLabel", "avatar", "count"
    /// (-1 while none) and "selected"; a loading list's cards, none for the other kinds.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    /// A request runs over the shown cards.
    Q_PROPERTY(bool busy READ busy NOTIFY cardsChanged)
    Q_PROPERTY(QString selectedComponentId READ selectedComponentId NOTIFY selectionChanged)
    Q_PROPERTY(QUrl paneSource READ paneSource NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap paneProperties READ paneProperties NOTIFY selectionChanged)
public:
    explicit ComponentsScreenAdapter(QObject *parent = nullptr);
    explicit ComponentsScreenAdapter(ComponentsServices &services, QObject *parent = nullptr);
    ~ComponentsScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    ComponentsBloc *bloc() const { return m_bloc.get(); }
    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    bool wide() const;
    bool searching() const { return !m_search.isEmpty(); }
    QVariantList cards() const { return m_cards; }
    bool busy() const { return m_busy; }
    QString selectedComponentId() const;
    QUrl paneSource() const;
    QVariantMap paneProperties() const;

    /// Every change of the search pill's text.
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void clearSearch();
    /// A pull on the list, or on the placeholder when no card is shown.
    Q_INVOKABLE void refresh();
    /// A tap on a card, by its place in "components".
    Q_INVOKABLE void tapComponent(int row);
    Q_INVOKABLE void openActions(int row);
    /// The add button (narrow windows).
    Q_INVOKABLE void openCreate();

    /// An actions sheet's answer for the component: "edit", "delete" or nothing.
    void runAction(const model::Component &component, const QString &action);

Q_SIGNALS:
    void inputsChanged();
    void layoutChanged();
    void searchChanged();
    void selectionChanged();
    void cardsChanged();

private:
    /// Makes the cards again from the bloc's state, the search and the choice.
    void showCards();
    void selectFirst();
    QVariantMap analyticsBase() const;
    QString projectKey() const;
    void openEditor(const QString &title, const QString &submitLabel, const std::optional<model::Component> &editing);

    ComponentsServices *m_services = nullptr;
    BlocPtr<ComponentsBloc> m_bloc;
    QVariantMap m_project;
    qreal m_windowWidth = 0;
    QString m_search;
    /// The cards last shown, which taps refer to.
    QList<model::Component> m_shown;
    QVariantList m_cards;
    bool m_busy = false;
    std::optional<model::Component> m_selected;
};
