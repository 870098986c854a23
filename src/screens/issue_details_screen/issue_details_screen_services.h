#pragma once

#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"

#include <QString>

#include <functional>

class Navigator;
class Toasts;

/// What the details screen reaches: the details component's services (each screen makes a
/// component of its own over them), the screen stack, the toasts, the brand and the dates.
struct IssueDetailsScreenServices
{
    IssueDetailsServices details;
    Navigator &navigator;
    Toasts &toasts;
    std::function<QString()> brandKey;
    /// A date text for display (date, whether it has a time, whether recent ones read relative).
    std::function<QString(const QString &, bool, bool)> formatDate = {};
};
