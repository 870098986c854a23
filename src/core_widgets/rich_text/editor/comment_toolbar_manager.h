#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Hands every host its writing page and holds the decisions the pages make:
/// which page a project type gets, what a page shows and what it sends. One
/// instance serves every page of the app.
class CommentToolbarManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Kind
    {
        ServiceDesk,
        Software,
        Description,
    };
    Q_ENUM(Kind)

    using QObject::QObject;

    /// The page of a Jira project type key.
    Q_INVOKABLE Kind kindFor(const QString &projectTypeKey) const;
    /// The visibility a software comment is sent with: "All Users" when none was chosen.
    Q_INVOKABLE QString softwareVisibility(const QString &visibilityValue) const;
    /// The software composer's "Restricted To" line.
    Q_INVOKABLE bool showsRestriction(const QString &visibilityValue, bool focused) const;
    /// The service-desk composer's canned responses: on tablets always, on phones not for Cloud accounts.
    Q_INVOKABLE bool showsCannedResponses(bool isTablet, bool isCloud) const;
    /// The count a table dialog's field gives (0 to 100), or -1 while the dialog should stay open.
    Q_INVOKABLE int tableCount(const QString &fieldText, int dialogKind) const;
};
