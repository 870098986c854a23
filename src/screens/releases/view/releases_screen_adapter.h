#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "core/clock/clock.h"
#include "screens/releases/bloc/releases_state.h"
#include "screens/releases/helpers/releases_filter.h"
#include "screens/releases/view/version_cards_model.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantList>

#include <optional>

class ReleasesBloc;
class VersionSheet;
struct ReleasesServices;

/// The releases tab over a ReleasesBloc of its own, made with the tab and
/// closed with it: the version cards, the search, the status chip and its
/// sheet, the create button, each card's menu with its sheets and
/// confirmations, the message bar, and a tapped version's issues (a page on a
/// phone, the second pane on a tablet).
///
/// Kinds: the bloc's states ("ReleasesInitial", "ReleasesLoading",
/// "ReleasesCreating", "ReleasesUpdating", "ReleasesLoaded", "ReleasesError"
/// with "message"). The cards of the last loaded state are `cards`.
class ReleasesScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The project record: "id", "key", "name".
    Q_PROPERTY(QVariantMap project MEMBER m_project NOTIFY inputsChanged)
    /// The shown versions' cards.
    Q_PROPERTY(VersionCardsModel *cards READ cards CONSTANT)
    Q_PROPERTY(QString chipLabel READ chipLabel NOTIFY filtersChanged)
    /// The status sheet's rows, each { label, checked }.
    Q_PROPERTY(QVariantList statusRows READ statusRows NOTIFY filtersChanged)
    /// The window's shortest side is above 600: the list and a second pane.
    Q_PROPERTY(bool tablet READ tablet NOTIFY layoutChanged)
    Q_PROPERTY(QString selectedVersionId READ selectedVersionId NOTIFY selectionChanged)
    /// The second pane's width, which the view tells.
    Q_PROPERTY(qreal paneWidth READ paneWidth WRITE setPaneWidth NOTIFY paneWidthChanged)
    /// The selected version's issues for the second pane; an empty source while none is selected.
    /// A pane as wide as a list beside its details shows both, a narrower one the list alone.
    Q_PROPERTY(QUrl paneSource READ paneSource NOTIFY selectionChanged)
    /// The name of that screen; empty while none is selected.
    Q_PROPERTY(QString paneScreen READ paneScreen NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap paneProperties READ paneProperties NOTIFY selectionChanged)
    /// The text of the last message bar.
    Q_PROPERTY(QString messageText READ messageText NOTIFY messageShown)
    /// The message bar shows for four seconds after each message, on the app's clock.
    Q_PROPERTY(bool messageVisible READ messageVisible NOTIFY messageShown)
public:
    explicit ReleasesScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the inputs set before `start`.
    explicit ReleasesScreenAdapter(ReleasesServices &services, QObject *parent = nullptr);
    ~ReleasesScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    /// Makes the component and sends the first load.
    void start();

    ReleasesBloc *bloc() const { return m_bloc.get(); }
    VersionCardsModel *cards() const { return m_cards; }
    QString chipLabel() const;
    QVariantList statusRows() const;
    bool tablet() const;
    QString selectedVersionId() const { return m_selected ? m_selected->id : QString(); }
    qreal paneWidth() const { return m_paneWidth; }
    void setPaneWidth(qreal width);
    QUrl paneSource() const;
    QString paneScreen() const;
    /// The narrowest pane that shows a version's issues beside the chosen issue's details.
    static constexpr qreal kSplitPaneWidth = 800;
    QVariantMap paneProperties() const;
    QString messageText() const { return m_messageText; }
    bool messageVisible() const { return m_messageVisible; }
    static constexpr qint64 kMessageShownMs = 4000;
    const ReleasesStatusSet &statusFilters() const { return m_statusFilters; }

    /// Every change of the search field's text.
    Q_INVOKABLE void search(const QString &text);
    /// Pull to refresh.
    Q_INVOKABLE void refresh();
    /// A tap on the status chip.
    Q_INVOKABLE void openStatusFilter();
    /// A tap on a card, by its place in "versions".
    Q_INVOKABLE void tapVersion(int row);
    /// A tap on a card's menu icon.
    Q_INVOKABLE void openActions(int row);
    /// A tap on the "+" button.
    Q_INVOKABLE void openCreate();

    /// The filter sheet's answer: a status row's place, "clear", or nothing when it was closed otherwise.
    void applyStatusAnswer(const ReleasesStatusSet &opened, const QVariant &answer);
    /// An action sheet's answer for the version: "edit", "release", ... or nothing.
    void runAction(const model::VersionModel &version, const QString &action);

Q_SIGNALS:
    void inputsChanged();
    void filtersChanged();
    void layoutChanged();
    void selectionChanged();
    void paneWidthChanged();
    /// A new message bar: the one showing is replaced.
    void messageShown();

private:
    StateView viewOf(const ReleasesState &state);
    /// The version of a tapped card; none while the cards are not shown.
    std::optional<model::VersionModel> shownAt(int row) const;
    void react();
    QString failureText(const QString &message) const;
    QVariantMap analyticsBase() const;
    QString projectValue(const char *key) const;
    void openVersionSheet(const QString &screen, int kind, const model::VersionModel &version);
    /// The confirmation of an unrelease, archive, unarchive or delete; confirmed, its event is sent.
    void confirm(const QString &action, const model::VersionModel &version);

    ReleasesServices *m_services = nullptr;
    BlocPtr<ReleasesBloc> m_bloc;
    QVariantMap m_project;
    ReleasesStatusSet m_statusFilters;
    /// The cards last shown, which taps refer to while the list is shown.
    VersionCardsModel *m_cards;
    std::optional<model::VersionModel> m_selected;
    QString m_messageText;
    bool m_messageVisible = false;
    /// Hides the message bar.
    ScheduledCall m_hideMessage;
    /// The open create sheet, told how its create ended.
    QPointer<VersionSheet> m_createSheet;
    qreal m_paneWidth = 0;
};
