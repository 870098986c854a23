#pragma once

#include <QString>

/// The writing page a host gets: service-desk projects comment through the
/// service-desk composer, software and business projects through the software
/// composer, and everything else writes in the description editor.
enum class ToolBarOption
{
    ServiceDesk,
    Software,
    Description,
};

/// From a Jira project type key, compared exactly.
ToolBarOption toolBarOptionFromString(const QString &projectTypeKey);
