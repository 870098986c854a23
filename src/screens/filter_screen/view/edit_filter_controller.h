#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/saved_filter/single_filter.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct FilterScreenServices;
template<typename T>
class Result;

/// The edit filter screen: reads the filter, shows its name, description and
/// JQL in text fields, and on "Edit" closes with the three values, which the
/// saved filters screen sends. It sends no change itself.
class EditFilterController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString filterId MEMBER m_filterId NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    /// Per field: "fieldId", "label" and "text"; a new list for each load.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
public:
    static inline const QString nameId = QStringLiteral("nameTextInputField");
    static inline const QString descriptionId = QStringLiteral("descriptionTextInputField");
    static inline const QString jqlId = QStringLiteral("jqlTextInputField");

    explicit EditFilterController(QObject *parent = nullptr);
    /// For tests: the services given, `start` called by the test.
    EditFilterController(FilterScreenServices &services, QString filterId, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    bool loading() const { return m_loading; }
    QVariantList fields() const;

    /// Reads the filter again; what was typed goes.
    Q_INVOKABLE void refresh();
    /// What the user typed into a field.
    Q_INVOKABLE void setValue(const QString &fieldId, const QString &text);
    /// "Edit": closes with the values when the name and the JQL are given.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();

private:
    struct Field
    {
        QString fieldId;
        QString label;
        /// The request value: what was typed, at first the filter's own; none when empty.
        std::optional<QString> value;
    };

    void show(const Result<model::SingleFilter> &answer);

    FilterScreenServices *m_services = nullptr;
    QString m_filterId;
    bool m_loading = true;
    bool m_closed = false;
    QList<Field> m_fields;
    OwnedTasks m_tasks;
};
