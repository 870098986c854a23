/*
 * Compares a window's scene text with an approved copy in a "scenes" folder beside the test's
 * source, or stores it there when TRELLIQ_APPROVE_SCENES asks for that. expectScene takes the
 * text, gives a differing one time to settle and hands it to expectApprovedScene, which fails with
 * a unified diff. One file holds many scenes as named sections, so storing one rewrites the file
 * under a lock. Both sides are normalised before they are compared, so newlines at the end do not
 * count.
 */
#include "qml/approved_scenes.h"

#include "qml/scene_text.h"
#include "support/await.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QQuickWindow>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

namespace testing_support {
namespace {

// No line of a scene may start with this: nothing escapes it, so it would be read back as a new
// section.
const QLatin1String kSectionMark("== ");

using Sections = QMap<QString, QString>;

Sections readSections(const QString &file)
{
    Sections sections;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QString name;
    QString body;
    bool open = false;
    const auto close = [&] {
        if (open) {
            // The blank line between sections, or the empty string split() gives after the file's
            // last newline, adds one newline too many: "x\n\n" goes back to "x\n".
            while (body.endsWith(QLatin1String("\n\n")))
                body.chop(1);
            sections.insert(name, body);
        }
    };
    for (const QString &line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(kSectionMark)) {
            close();
            name = line.mid(kSectionMark.size());
            body.clear();
            open = true;
        } else if (open) {
            body += line + QLatin1Char('\n');
        }
    }
    close();
    return sections;
}

// The map iterates in key order, so the file's order does not depend on which scene was approved
// first.
bool writeSections(const QString &file, const Sections &sections)
{
    QString text;
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += kSectionMark + it.key() + QLatin1Char('\n') + it.value();
        if (!it.value().endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
    }
    // QSaveFile replaces the old file at commit(), so a failed write leaves the earlier scenes
    // whole.
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Text) && out.write(text.toUtf8()) >= 0 && out.commit();
}

/// A scene as the file keeps it: its lines, each ended, and no blank line at the end.
QString normalised(QString scene)
{
    while (scene.endsWith(QLatin1Char('\n')))
        scene.chop(1);
    return scene.isEmpty() ? scene : scene + QLatin1Char('\n');
}

QString sourceFolderOf(const char *sourceFile)
{
    const QString path = QString::fromUtf8(sourceFile);
    if (QFileInfo(path).isAbsolute() && QFileInfo::exists(path))
        return QFileInfo(path).absolutePath();
    // A path the build wrote relative to its own folder: the part from "tests/" on.
    const qsizetype at = path.lastIndexOf(QLatin1String("tests/"));
    // "../tests/qml/a.cpp" becomes "tests/qml/a.cpp" under the source folder. Without "tests/" the
    // index is -1 and max() keeps the whole path.
    return QFileInfo(QStringLiteral(TRELLIQ_SOURCE_DIR "/") + path.mid(std::max<qsizetype>(at, 0))).absolutePath();
}

} // namespace

// Unset, empty and "0" mean checking; any other value, even "false", means approving.
bool approvingScenes()
{
    const QByteArray value = qgetenv("TRELLIQ_APPROVE_SCENES");
    return !value.isEmpty() && value != "0";
}

// Suite "Modes/Gallery" with test "Shot/phone_dark" gives "scenes/Gallery.phone_dark.txt": one
// file for each parameter, shared by the suite's tests. A suite without parameters has one file
// under its own name. Empty outside a running test.
QString approvedScenesFile()
{
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return {};
    QString suite = QString::fromUtf8(test->test_suite_name());
    suite = suite.mid(suite.lastIndexOf(QLatin1Char('/')) + 1);
    QString name = suite;
    if (test->value_param()) {
        const QString testName = QString::fromUtf8(test->name());
        name += QLatin1Char('.') + testName.mid(testName.lastIndexOf(QLatin1Char('/')) + 1);
    }
    return QDir(sourceFolderOf(test->file())).filePath(QStringLiteral("scenes/") + name + QStringLiteral(".txt"));
}

std::optional<QString> approvedScene(const QString &file, const QString &name)
{
    const Sections sections = readSections(file);
    const auto it = sections.find(name);
    if (it == sections.end())
        return std::nullopt;
    return *it;
}

bool approveScene(const QString &file, const QString &name, const QString &scene)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // Held from the read to the write: otherwise two test processes approving into one file could
    // each drop the other's section.
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.lock())
        return false;
    Sections sections = readSections(file);
    const QString text = normalised(scene);
    // value() gives an empty string for an absent name too, so contains() is what lets a new empty
    // scene be stored.
    if (sections.value(name) == text && sections.contains(name))
        return true;
    sections.insert(name, text);
    return writeSections(file, sections);
}

QString sceneDiff(const QString &approved, const QString &actual)
{
    const QString from = normalised(approved), to = normalised(actual);
    if (from == to)
        return {};
    QStringList a = from.split(QLatin1Char('\n')), b = to.split(QLatin1Char('\n'));
    a.removeLast();
    b.removeLast();
    const qsizetype n = a.size(), m = b.size();
    // Longest common subsequence from each pair of suffixes.
    std::vector<int> common(size_t((n + 1) * (m + 1)), 0);
    // Row n and column m stay 0, so the recurrence needs no bounds checks. It fills from the end
    // because each cell reads the next row and column.
    const auto at = [&](qsizetype i, qsizetype j) -> int & { return common[size_t(i * (m + 1) + j)]; };
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            at(i, j) = a[i] == b[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    struct Edit
    {
        char kind; // ' ', '-' or '+'
        QString line;
        qsizetype oldLine, newLine;
    };
    std::vector<Edit> edits;
    qsizetype i = 0, j = 0;
    // Walks the table forwards. On a tie the removal goes first, so a changed line reads as '-'
    // and then '+'. Once one text runs out, the rest of the other follows.
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            edits.push_back({' ', a[i], i++, j++});
        } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
            edits.push_back({'-', a[i], i++, j});
        } else {
            edits.push_back({'+', b[j], i, j++});
        }
    }
    constexpr qsizetype kContext = 3;
    QString out = QStringLiteral("--- approved\n+++ shown\n");
    const qsizetype count = qsizetype(edits.size());
    qsizetype k = 0;
    while (k < count) {
        if (edits[size_t(k)].kind == ' ') {
            ++k;
            continue;
        }
        // A hunk: the changes that lie within twice the context of each other, with their context.
        const qsizetype start = std::max<qsizetype>(0, k - kContext);
        qsizetype last = k;
        // With changes at edits 10 and 16 the distance is 6 and they share a hunk. A change at 17
        // instead starts its own: the first hunk ends before 14 and the next begins there, so none
        // overlap.
        for (qsizetype e = k + 1; e < count && e - last <= 2 * kContext; ++e) {
            if (edits[size_t(e)].kind != ' ')
                last = e;
        }
        const qsizetype end = std::min(count, last + kContext + 1);
        qsizetype oldCount = 0, newCount = 0;
        for (qsizetype e = start; e < end; ++e) {
            oldCount += edits[size_t(e)].kind != '+';
            newCount += edits[size_t(e)].kind != '-';
        }
        // Positions count from 0 and the header from 1; two lines against an empty approved text
        // give "@@ -1,0 +1,2 @@".
        out += QStringLiteral("@@ -%1,%2 +%3,%4 @@\n")
                   .arg(edits[size_t(start)].oldLine + 1)
                   .arg(oldCount)
                   .arg(edits[size_t(start)].newLine + 1)
                   .arg(newCount);
        for (qsizetype e = start; e < end; ++e)
            out += QLatin1Char(edits[size_t(e)].kind) + edits[size_t(e)].line + QLatin1Char('\n');
        k = end;
    }
    return out;
}

void expectApprovedScene(const QString &name, const QString &scene)
{
    const QString file = approvedScenesFile();
    ASSERT_FALSE(file.isEmpty()) << "scenes are checked inside a test";
    if (approvingScenes()) {
        const std::optional<QString> before = approvedScene(file, name);
        // A scene not yet approved is compared with empty text, so all its lines print as added.
        const QString diff = sceneDiff(before.value_or(QString()), scene);
        if (!diff.isEmpty())
            std::cout << "approved the scene \"" << name.toStdString() << "\" in " << file.toStdString() << ":\n"
                      << diff.toStdString();
        EXPECT_TRUE(approveScene(file, name, scene)) << file.toStdString();
        return;
    }
    const std::optional<QString> approved = approvedScene(file, name);
    if (!approved) {
        ADD_FAILURE() << "no approved scene \"" << name.toStdString() << "\" in " << file.toStdString()
                      << " (run with TRELLIQ_APPROVE_SCENES=1 to write it); it shows:\n"
                      << scene.toStdString();
        return;
    }
    const QString diff = sceneDiff(*approved, scene);
    EXPECT_TRUE(diff.isEmpty()) << "the scene \"" << name.toStdString() << "\" differs from its approved copy in "
                                << file.toStdString() << " (TRELLIQ_APPROVE_SCENES=1 approves it):\n"
                                << diff.toStdString();
}

void expectScene(QQuickWindow &window, const QString &name)
{
    QString shown = sceneText(window);
    if (!approvingScenes()) {
        const std::optional<QString> approved = approvedScene(approvedScenesFile(), name);
        // The window may still be changing, so a mismatch is retaken for up to three seconds.
        // `shown` keeps the latest text for the diff. When approving, or with no approved copy,
        // there is nothing to wait for and the first text counts.
        if (approved && normalised(*approved) != normalised(shown))
            waitUntil(
                [&] {
                    shown = sceneText(window);
                    return normalised(*approved) == normalised(shown);
                },
                std::chrono::seconds(3));
    }
    expectApprovedScene(name, shown);
}

} // namespace testing_support
