#pragma once

#include "screens/project_mode_view_screen/tabs/project_tabs.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The tab bodies as rows that outlive a reshaping: a row whose screen and
/// identity stay keeps its view, a row that goes or comes is removed or
/// inserted alone.
class ProjectTabBodies : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the project screen's adapter")
public:
    enum Role { SourceRole = Qt::UserRole + 1, PropertiesRole, IdentityRole, CollapsesHeaderRole, ScreenRole };

    /// The view of a screen and its properties for the given arguments.
    using Resolve = std::function<std::pair<QUrl, QVariantMap>(const QString &screen, const QVariantMap &arguments)>;

    explicit ProjectTabBodies(Resolve resolve, QObject *parent = nullptr);

    void show(const QList<project_tabs::TabDescriptor> &tabs);
    const QList<project_tabs::TabDescriptor> &tabs() const { return m_tabs; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    Resolve m_resolve;
    QList<project_tabs::TabDescriptor> m_tabs;
};
