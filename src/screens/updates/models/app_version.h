#pragma once

#include "screens/updates/models/type_version.h"

#include <optional>

/// App version bounds per platform build; a missing platform has none.
struct AppVersion
{
    std::optional<TypeVersion> android;
    std::optional<TypeVersion> ios;
    std::optional<TypeVersion> huawei;
    std::optional<TypeVersion> macosDirect;
    std::optional<TypeVersion> macosStore;
    std::optional<TypeVersion> windowsDirect;
    std::optional<TypeVersion> windowsStore;

    static AppVersion fromMap(const boost::json::value &value);
    /// All seven platform keys, null for a platform without bounds.
    boost::json::object toMap() const;
    QString toJson() const;
};
