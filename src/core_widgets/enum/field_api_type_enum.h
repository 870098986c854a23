#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The source kind of a picker: which remote search fills it and how its
/// list is laid out.
namespace FieldApiTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(FieldApiTypeEnum)

enum class FieldApiTypeEnum {
    GetUsers,
    GetCustomUser,
    GetGroups,
    GetEpics,
    GetSprints,
    GetVersions,
    GetIssuePicker,
    TempoUserPicker,
    GetAccounts,
    GetTeams,
    GetInsightDefaults,
    GetInsightCloud,
    VLinksAPI,
    GetElementConnect,
    GetTableElementConnect,
    GetCustomFieldData,
    GetRequestType,
    GetOrganization,
    GetLabels,
    GetDataAuto,
    GetObjectTypeAttribute,
    GetObjectTypeAttributeObjRef,
    GetObjectTypeAttributeProject,
    GetObjectTypeAttributeUser,
    GetObjectTypeAttributeStatus,
    GetObjectTypeAttributeGroup,
    GetObjectTypeAttributeBitbucketRepo,
};
Q_ENUM_NS(FieldApiTypeEnum)
} // namespace FieldApiTypes

using FieldApiTypeEnum = FieldApiTypes::FieldApiTypeEnum;
