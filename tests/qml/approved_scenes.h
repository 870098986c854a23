#pragma once

#include <QString>

#include <optional>

class QQuickWindow;

// Approved scenes: what each gallery shot and flow step shows, kept as text
// beside the test that shows it (`scenes/<suite>[.<parameter>].txt`, a section
// per shot) and compared at every run. With TRELLIQ_APPROVE_SCENES=1 (or
// `./dev test --approve`) a run writes the scenes it sees instead; the changed
// texts are read and committed like any other expected value.
namespace testing_support {

/// Whether this run writes the scenes it sees rather than checking them.
bool approvingScenes();
/// The approved-scenes file of the running test: in the `scenes` folder beside its source,
/// named after its suite and, for a parameterised test, its parameter.
QString approvedScenesFile();
/// The section `name` of an approved-scenes file, if it has one.
std::optional<QString> approvedScene(const QString &file, const QString &name);
/// Adds or replaces the section `name` of `file`, under a lock: the shards of one test
/// binary write the same files.
bool approveScene(const QString &file, const QString &name, const QString &scene);
/// A unified diff from `approved` to `actual` with three lines of context; empty when
/// they are the same.
QString sceneDiff(const QString &approved, const QString &actual);
/// Checks (or, when approving, writes) `scene` as the section `name` of the running
/// test's file, failing the test with the diff.
void expectApprovedScene(const QString &name, const QString &scene);
/// The same for what `window` shows: a screen that differs is looked at again as it goes
/// on changing (an answer still on its way), for a few seconds, before the test fails.
void expectScene(QQuickWindow &window, const QString &name);

} // namespace testing_support
