#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class Navigator;

/// The advanced AQL sheet: one query field with Cancel and Search. Its opener decides what
/// Search does (apply the query to its list, or show a new list as the home content).
namespace aql_sheet {

inline const QString screenName = QStringLiteral("advancedAqlSheet");

enum class Outcome { Dismissed, Cancelled, Searched };

struct Answer
{
    Outcome outcome = Outcome::Dismissed;
    QString query;
    bool operator==(const Answer &) const = default;
};

/// Search is offered only for a query that is not blank.
bool canSearch(const QString &query);
/// What the sheet was closed with.
Answer answerOf(const QVariant &result);
/// Opens the sheet (snapping at 27 % and the full height; a dialog on a tablet) with the
/// field's text and completes with how it was closed.
QCoro::Task<Answer> open(Navigator &navigator, QString title, QString text);

} // namespace aql_sheet

/// The sheet view's buttons.
class AqlSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AqlSheetController(QObject *parent = nullptr);
    /// For tests.
    AqlSheetController(Navigator &navigator, QObject *parent = nullptr);

    Q_INVOKABLE bool canSearch(const QString &query) const { return aql_sheet::canSearch(query); }
    /// Closes the sheet with the query; a blank one does nothing.
    Q_INVOKABLE void search(const QString &query);
    Q_INVOKABLE void cancel();

private:
    Navigator &navigator();

    Navigator *m_navigator = nullptr;
};
