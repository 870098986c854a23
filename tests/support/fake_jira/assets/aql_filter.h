#pragma once

#include "support/fake_jira/assets/asset_store.h"

#include <functional>
#include <optional>

namespace fake_jira {

/// The part of AQL the app sends, evaluated on the Assets store: conditions on Key, Name (or
/// Label), objectTypeId, objectSchemaId, objectType (the type's name) or any attribute by its
/// name (quoted when it holds blanks); the operators =, !=, like (a part, in any case) and
/// in (a bracketed list); AND, OR and brackets; and "object HAVING outR(condition)" for the
/// objects that refer to one that meets the condition. Texts are quoted with escapes (\" and \\)
/// or bare words and numbers; comparisons ignore case.
class AqlFilter
{
public:
    using Predicate = std::function<bool(const StoreObject &)>;

    /// None for a query outside that part (the site answers 400).
    static std::optional<Predicate> parse(const QString &query, const AssetStore &store);
};

} // namespace fake_jira
