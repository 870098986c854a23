#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "screens/asset_management/object_create_screen/object_create_state.h"

#include <QQmlParserStatus>

class ObjectCreateBloc;
struct ObjectCreateScreenServices;

/// The Assets create and edit page over its own component: starts the form from the page's
/// arguments, draws its fields, sends it, and shows how the send ended: the problems, the
/// success dialog that opens the new object, or (after an edit) closes with
/// {"result": "success"}.
class ObjectCreateScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString workspaceId MEMBER m_workspaceId NOTIFY inputsChanged)
    /// The schema, type and object as JSON texts; empty when not given.
    Q_PROPERTY(QString schema MEMBER m_schema NOTIFY inputsChanged)
    Q_PROPERTY(QString objectType MEMBER m_objectType NOTIFY inputsChanged)
    Q_PROPERTY(QString object MEMBER m_object NOTIFY inputsChanged)
    /// The object's current attribute values as a JSON list (edit only).
    Q_PROPERTY(QString attributes MEMBER m_attributes NOTIFY inputsChanged)
    Q_PROPERTY(bool edit MEMBER m_edit NOTIFY inputsChanged)
    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    Q_PROPERTY(FieldFormView *form READ form NOTIFY formChanged)
public:
    explicit ObjectCreateScreenAdapter(QObject *parent = nullptr);
    explicit ObjectCreateScreenAdapter(ObjectCreateScreenServices &services, QObject *parent = nullptr);
    ~ObjectCreateScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    QString title() const;
    FieldFormView *form() const { return m_form; }

    /// The app bar's Create or Edit.
    Q_INVOKABLE void send();
    /// Pull to refresh: the same start again.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void inputsChanged();
    void formChanged();

private:
    StateView viewOf(const ObjectCreateState &state) const;
    void react(const ObjectCreateState &state);
    void showOutcome(const object_create::SendOutcome &outcome);
    QString text(const char *key, const char *english) const;

    ObjectCreateScreenServices *m_services = nullptr;
    BlocPtr<ObjectCreateBloc> m_bloc;
    FieldFormView *m_form = nullptr;
    QString m_workspaceId;
    QString m_schema;
    QString m_objectType;
    QString m_object;
    QString m_attributes;
    bool m_edit = false;
    FieldModels m_shown;
    quint64 m_shownSerial = 0;
    bool m_closed = false;
};
