#pragma once

/// The texts of the .graphql files in documents/, one function per file, as written there.
/// JpdDocuments puts them together into the documents that are sent.
namespace jpd_document_texts {
const char *archive_insights();
const char *change_value();
const char *create_view();
const char *create_view_set();
const char *delete_view();
const char *delete_view_set();
const char *idea_insights();
const char *issue_history();
const char *plays();
const char *project_configuration();
const char *project_insights();
const char *unarchive_insights();
const char *update_view();
const char *update_view_set();
const char *view_fragments();
} // namespace jpd_document_texts
