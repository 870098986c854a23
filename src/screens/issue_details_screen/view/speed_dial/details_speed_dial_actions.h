#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "screens/issue_details_screen/view/issue_details_adapter.h"

struct IssueActionServices;
namespace issue_details {
struct IssueDetailsLoaded;
}

/// The details screen's action menu on the loaded issue: assign, attach, log
/// work, share, comment and the issue's whole action sheet, whose entries act
/// on the details (and a delete leaves the list and closes the details).
class DetailsSpeedDialActions : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(IssueDetailsAdapter *details MEMBER m_details NOTIFY detailsChanged)
public:
    explicit DetailsSpeedDialActions(QObject *parent = nullptr);
    /// For tests: the services given.
    DetailsSpeedDialActions(IssueActionServices &services, IssueDetailsAdapter &details, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    /// The menu's "assign", "attach", "logWork", "share" or "more", or the app bar's "edit" or "ai";
    /// the comment entry stays in the view.
    Q_INVOKABLE void choose(const QString &entry);
    /// The attach entry with files shared into the app already in its sheet.
    Q_INVOKABLE void attachFiles(const QStringList &files);
    /// Where the wide form's pop-up menu, `menu` big, stands in its `overlay` for a tap at `tap`.
    Q_INVOKABLE QPointF menuAt(const QSizeF &overlay, const QPointF &tap, const QSizeF &menu, bool rightToLeft) const;

Q_SIGNALS:
    void detailsChanged();

private:
    void act(const QString &entry, const QStringList &files);
    /// The AI chat about the loaded issue, in a sheet.
    void openChat(const issue_details::IssueDetailsLoaded &loaded);

    IssueActionServices *m_services = nullptr;
    IssueDetailsAdapter *m_details = nullptr;
    OwnedTasks m_tasks;
};
