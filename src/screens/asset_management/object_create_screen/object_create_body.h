#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/assets/object_schema_attribute.h"

#include <QHash>
#include <QStringList>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <functional>
#include <optional>

/// What the Assets form sends: its checks and the create or edit body.
namespace object_create {

using Translate = std::function<QString(const QString &key, const QString &english)>;

/// The values one field sends as "objectAttributeValues"; none when it holds a number that
/// does not read.
std::optional<boost::json::array> valuesOf(const MainFieldsInterface &field);

/// The body and the problems that stop it.
struct Sending
{
    boost::json::object body;
    QStringList problems;
};

/// The body for the type's attribute fields. `loaded` holds each field's values as the form
/// opened: an edit sends only the attributes that differ from them; a create sends only the
/// fields that hold a value.
Sending buildBody(const QString &objectTypeId, const FieldModels &fields,
                  const QHash<QString, model::assets::ObjectSchemaAttribute> &attributes,
                  const QHash<QString, boost::json::array> &loaded, bool isEdit, const Translate &text);

} // namespace object_create
