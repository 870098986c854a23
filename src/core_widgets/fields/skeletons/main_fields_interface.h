#pragma once

#include "core_widgets/enum/field_api_type_enum.h"
#include "core_widgets/fields/skeletons/field_basics.h"
#include "core_widgets/fields/skeletons/field_enums.h"
#include "core_widgets/fields/skeletons/row_part.h"
#include "core_widgets/fields/skeletons/select_field_param.h"

#include <QString>
#include <QStringList>

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The value a field puts into the request under its id; none for no value.
using ServerValue = std::optional<boost::json::value>;

/// The empty map a select-like field starts with.
inline ServerValue emptyMap()
{
    return boost::json::value(boost::json::object());
}

/// One editable field of a form. The form keeps an ordered list of these,
/// draws each through the common field row and asks each for its value when
/// it sends.
class MainFieldsInterface
{
public:
    virtual ~MainFieldsInterface() = default;

    QString fieldId;
    std::optional<QString> labelText;
    std::optional<FieldType> fieldType;
    /// Set by the form once the list is built; decides who hears of changes.
    std::optional<ScreensEnum> screensType;
    std::optional<QString> description;
    boost::json::array items;
    std::optional<bool> isDisabled;
    bool isUpdated = false;
    std::optional<FieldApiTypeEnum> apiType;
    std::function<void()> removeAnotherFieldFunction;

    virtual ServerValue getServerValue() const { return m_serverValue; }
    virtual void setServerValue(ServerValue value) { m_serverValue = std::move(value); }
    virtual void clearValue() = 0;
    virtual std::optional<SelectFieldParam> getDisplayValue() const { return std::nullopt; }
    virtual bool getIsRequired() const = 0;
    QString getLabelText() const { return labelText.value_or(QString()); }
    virtual std::optional<RowPart> getLeadingWidget() { return std::nullopt; }
    /// Empty for the models whose views give the row a card of their own.
    virtual std::optional<RowPart> getMiddleWidget() { return std::nullopt; }
    virtual std::optional<RowPart> getTrailingWidget() { return std::nullopt; }
    virtual void setErrorMessage(const QStringList &) {}

    /// Whether the value is absent, or prints as "{}", "[]" or the placeholder
    /// chosen as a value: the forms leave such fields out of the request.
    static bool isEmptyValue(const ServerValue &value);

protected:
    MainFieldsInterface(QString id, FieldBasics basics, std::optional<FieldType> type, ServerValue start)
        : fieldId(std::move(id))
        , labelText(std::move(basics.labelText))
        , fieldType(basics.fieldType ? basics.fieldType : type)
        , description(std::move(basics.description))
        , items(std::move(basics.items))
        , apiType(basics.apiType)
        , m_serverValue(std::move(start))
    {
    }

    ServerValue m_serverValue;
};

using FieldModelPtr = std::shared_ptr<MainFieldsInterface>;
using FieldModels = std::vector<FieldModelPtr>;
