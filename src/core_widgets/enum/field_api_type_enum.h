#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The source kind of a picker: which remote search fills it and how its
/// list is laid out. The two reserved values keep the later ones at their
/// indexes.
namespace FieldApiTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(FieldApiTypeEnum)

enum class FieldApiTypeEnum {
    VLinksAPI,
    Switch,
    GetCustomUser,
    GetInsightCloud,
    GetTeams,
    GetAccounts,
    GetLabels,
    GetGroups,
    GetCustomFieldData,
    GetSprints,
    GetRequestType,
    GetEpics,
    GetUsers,
    GetOrganization,
    GetElementConnect,
    GetTableElementConnect,
    GetVersions,
    GetIssuePicker,
    GetDataAuto,
    GetInsightDefaults,
    Reserved20,
    Reserved21,
    GetObjectTypeAttribute,
    GetObjectTypeAttributeObjRef,
    GetObjectTypeAttributeUser,
    GetObjectTypeAttributeGroup,
    GetObjectTypeAttributeProject,
    GetObjectTypeAttributeStatus,
    GetObjectTypeAttributeBitbucketRepo,
    TempoUserPicker,
};
Q_ENUM_NS(FieldApiTypeEnum)
} // namespace FieldApiTypes

using FieldApiTypeEnum = FieldApiTypes::FieldApiTypeEnum;
