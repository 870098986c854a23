#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The Plan Time form's project box and its sheet: the project shown (kept until
/// the form hands down another one), the rows of the open sheet filtered by name,
/// and the pick and the cross reported to the form.
class ProjectPickerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The form's project ("key", "summary", "iconUrl", "id") or nothing.
    Q_PROPERTY(QVariant initialProject READ initialProject WRITE setInitialProject NOTIFY changed)
    /// The projects offered, each as the record the picker reports.
    Q_PROPERTY(QVariantList projects MEMBER m_projects NOTIFY changed)
    Q_PROPERTY(QVariant pickedProject READ pickedProject NOTIFY changed)
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QVariantList shownProjects READ shownProjects NOTIFY changed)
public:
    explicit ProjectPickerController(QObject *parent = nullptr);

    QVariant initialProject() const { return m_initial; }
    /// Only a project of another key replaces the one shown.
    void setInitialProject(const QVariant &project);
    QVariant pickedProject() const { return m_picked; }
    bool isOpen() const { return m_open; }
    QVariantList shownProjects() const { return m_shown; }

    /// Opens on every project, as they are now.
    Q_INVOKABLE void openSheet();
    Q_INVOKABLE void closeSheet();
    /// The projects whose name holds the text, in any case.
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void clear();

    /// An image URL as the box and rows fetch it: the largest avatar size.
    Q_INVOKABLE QString imageUrl(const QString &url) const;

Q_SIGNALS:
    void changed();
    void projectSelected(const QVariantMap &project);
    void projectCleared();

private:
    QVariant m_initial;
    QVariant m_picked;
    QVariantList m_projects;
    QVariantList m_all;
    QVariantList m_shown;
    bool m_open = false;
};
