#pragma once

#include <QString>

/// The epic resources of the older board REST.
enum class EpicsEndpoints {
    removeEpic,
    addEpic,
    /// The epic field's picker; the typed text goes after "searchQuery=".
    getEpicPicker,
};

/// The member's URL; `epicValue` (the epic's key) is percent-encoded.
QString getStringPresentation(EpicsEndpoints endpoint, const QString &baseUrl, const QString &epicValue = {});
