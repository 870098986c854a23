#pragma once

#include "model/field_meta/screen_meta_response.h"

#include <QCoroTask>

/// The fields of a create-meta record that the form can build.
class CreateMetaFields
{
public:
    /// Leaves out of the record's first issue type every field that is not an
    /// object, does not read as a field or names no id, each with a warning in
    /// the log, so the rest of the form still loads. The fields are read as a
    /// list under "values" (servers from version 9) or as a map by id. More
    /// than `inlineLimit` fields are read on a worker.
    static QCoro::Task<> dropUnreadable(model::field_meta::ScreenMetaResponsePtr meta, bool version9,
                                        std::size_t inlineLimit);
};
