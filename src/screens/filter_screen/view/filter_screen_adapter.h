#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/filter_screen/bloc/filter_state.h"
#include "screens/filter_screen/view/filter_rows.h"

#include <QQmlParserStatus>

struct FilterScreenServices;

/// The saved filters screen over the app-wide FilterBloc: the "default",
/// "favorites" and "others" sections, the search, the star, the swipes to edit
/// and delete, and a row's tap that opens its issues.
///
/// Kinds: "FilterLoading"; "FilterEmpty" (nothing to list); "FilterLoaded" and
/// "AddRemoveFavorite" with data "sections": per section "name", "title" and
/// "rows" (FilterRow::toMap).
class FilterScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    static inline const QString deleteQuestion = QStringLiteral("Are you sure you want to delete this filter?");

    explicit FilterScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    FilterScreenAdapter(FilterScreenServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    /// Pull to refresh, with what the search field shows.
    Q_INVOKABLE void refresh(const QString &fieldText);
    Q_INVOKABLE void searchOpened();
    /// The field's text after its pause.
    Q_INVOKABLE void searchChanged(const QString &text);
    /// The field closed or cleared: everything again from the site.
    Q_INVOKABLE void searchClosed();
    Q_INVOKABLE void tapRow(const QString &section, int row);
    Q_INVOKABLE void tapStar(const QString &section, int row);
    Q_INVOKABLE void swipeToEdit(const QString &section, int row);
    Q_INVOKABLE void swipeToDelete(const QString &section, int row);
    Q_INVOKABLE void openHomeSheet();

private:
    StateView viewOf(const FilterState &state);
    const FilterRow *rowAt(const QString &section, int row) const;

    FilterScreenServices *m_services = nullptr;
    QList<FilterRow> m_defaults;
    QList<FilterRow> m_favourites;
    QList<FilterRow> m_others;
};
