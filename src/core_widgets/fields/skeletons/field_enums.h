#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>

/// The enumerations that travel with the field models. Only ScreensEnum's
/// index order matters to anyone; the reserved values keep the later ones at
/// their indexes.
namespace FieldEnums {
Q_NAMESPACE

/// The form that hosts a field.
enum class ScreensEnum { CreateScreen, EditScreen, TransitionFieldsScreens, ObjectCreateScreen };
Q_ENUM_NS(ScreensEnum)

/// The variant of a field's view and value.
enum class FieldType {
    SelectField,
    MultiSelectField,
    CascadeField,
    MultiLevelCascade,
    LabelField,
    TextField,
    DateField,
    DateTimeField,
    Reserved8,
    Reserved9,
    Reserved10,
    LinkedIssues,
    Sprint,
    SearchNumberField,
    SearchTextField,
    SearchDateField,
    LocationFields,
};
Q_ENUM_NS(FieldType)

/// How a picked option becomes the value sent to Jira.
enum class FieldValueTypeEnum {
    VLinkValue,
    StringValue,
    IntegerValue,
    User,
    RequestParticipant,
    Insight,
    UserAdvancedSearch,
    CustomerRequest,
    NFeedString,
    NFeedStandard,
    NFeedMultiLevel,
    ElementConnect,
    Labels,
    Organization,
    SearchPageValue,
    OrderBy,
    SearchStatus,
    otherFieldSearch,
    userNFeed,
    stringArray,
    CheckBox,
    LinkedIssues,
    IssuesLinks,
    IssueKeyId,
    SelectType,
    People,
    LinkIssueType,
    RequestType,
    ObjectType,
    ObjectTypeAttribute,
    ObjectSchema,
    ObjectTypeAttributeObjRef,
    ObjectTypeAttributeUser,
    ObjectTypeAttributeGroup,
    ObjectTypeAttributeProject,
    ObjectTypeAttributeStatus,
    Reserved36,
    TempoUser,
};
Q_ENUM_NS(FieldValueTypeEnum)

/// The origin of a shown field.
enum class FieldTypeEnum { System };
Q_ENUM_NS(FieldTypeEnum)

/// "FieldType.SelectField": the enumeration's name, a point and the value's name.
template<typename E>
QString printed(E value)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return QString::fromLatin1(meta.enumName()) + QLatin1Char('.')
        + QString::fromLatin1(meta.valueToKey(int(value)));
}

} // namespace FieldEnums

using FieldEnums::FieldType;
using FieldEnums::FieldTypeEnum;
using FieldEnums::FieldValueTypeEnum;
using FieldEnums::ScreensEnum;
