/*
 * Takes one ChatBubblesModel through a conversation, handing setRows the complete list of rows at
 * each step. After each call it checks which rows were reported as changed, inserted or removed,
 * then reads every row back through the model's roles. The steps share the model, so the expected
 * numbers are differences from the step before and the order of the table matters.
 */
#include "screens/chat_with_ai_screen/chat_bubbles_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The bubbles change only where the conversation did: a streamed token
// touches the streaming bubble alone, the end of the stream only its flags.
namespace {

ChatBubbleRow prompt(const char *text)
{
    return {QString::fromUtf8(text), true, false, false};
}
ChatBubbleRow answer(const char *text, bool streaming, bool last = false)
{
    // The row takes the last-message flag before the streaming flag, the reverse of this
    // function's parameters.
    return {QString::fromUtf8(text), false, last, streaming};
}

// `changed` lists row indexes in the order they are signalled, while `inserted` and `removed` are
// numbers of rows.
struct BubbleStep
{
    const char *name;
    QList<ChatBubbleRow> rows;
    QList<int> changed;
    int inserted;
    int removed;
};

TEST(ChatBubblesModel, OnlyTheRowsThatDifferChange)
{
    // The first answer keeps its last-message flag while a newer one streams. Three rows stand
    // here, so the streaming answer is inserted as row 3 and later tokens change that row.
    const QList<ChatBubbleRow> asked{prompt("Why?"), answer("Because", false, true), prompt("And then?")};
    const BubbleStep steps[] = {
        {"the conversation read back", asked, {}, 3, 0},
        {"the first token", asked + QList{answer("The **", true)}, {}, 1, 0},
        {"a token more", asked + QList{answer("The **fix", true)}, {3}, 0, 0},
        {"the markup closes", asked + QList{answer("The **fix**", true)}, {3}, 0, 0},
        {"the same state again", asked + QList{answer("The **fix**", true)}, {}, 0, 0},
        // The answer is stored: the old last answer loses its actions, the new one gets them.
        {"the stream ends",
         {prompt("Why?"), answer("Because", false), prompt("And then?"), answer("The **fix**", false, true)},
         {1, 3},
         0,
         0},
        {"cleared", {}, {}, 0, 4},
    };
    ChatBubblesModel model;
    for (const BubbleStep &step : steps) {
        SCOPED_TRACE(step.name);
        // Fresh spies in each step keep earlier signals out of its counts.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.setRows(step.rows);
        QList<int> rows;
        // Just the top row of each signal is read, so one signal spanning rows 1 to 3 would be
        // listed as 1.
        for (const QList<QVariant> &signal : changed)
            rows << signal.at(0).toModelIndex().row();
        EXPECT_EQ(rows, step.changed);
        int insertedRows = 0;
        for (const QList<QVariant> &signal : inserted)
            insertedRows += signal.at(2).toInt() - signal.at(1).toInt() + 1;
        EXPECT_EQ(insertedRows, step.inserted);
        int removedRows = 0;
        for (const QList<QVariant> &signal : removed)
            removedRows += signal.at(2).toInt() - signal.at(1).toInt() + 1;
        EXPECT_EQ(removedRows, step.removed);
        // Fatal on purpose, since the loop below uses the model's row numbers to index step.rows.
        ASSERT_EQ(model.rowCount(), step.rows.size());
        for (int i = 0; i < model.rowCount(); ++i) {
            const QModelIndex at = model.index(i);
            EXPECT_EQ(model.data(at, ChatBubblesModel::TextRole).toString(), step.rows.at(i).text);
            EXPECT_EQ(model.data(at, ChatBubblesModel::IsUserRole).toBool(), step.rows.at(i).isUser);
            EXPECT_EQ(model.data(at, ChatBubblesModel::IsLastMessageRole).toBool(), step.rows.at(i).isLastMessage);
            EXPECT_EQ(model.data(at, ChatBubblesModel::IsStreamingRole).toBool(), step.rows.at(i).isStreaming);
        }
    }
}

} // namespace
