# The GraphQL documents of product discovery are kept as .graphql files and compiled in as
# texts: one generated source with a function per file, named after the file.
file(GLOB jpd_graphql_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.graphql")
list(SORT jpd_graphql_files)
# An edited document is compiled in again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${jpd_graphql_files})
set(jpd_document_functions "")
foreach(file IN LISTS jpd_graphql_files)
    get_filename_component(name "${file}" NAME_WE)
    file(READ "${file}" text)
    string(APPEND jpd_document_functions
        "const char *${name}()\n{\n    return R\"graphql(${text})graphql\";\n}\n\n")
endforeach()
set(jpd_documents_source "${CMAKE_CURRENT_BINARY_DIR}/extensions/jpd/jpd_document_texts.cpp")
file(WRITE "${jpd_documents_source}.in"
    "// Generated from network/extensions/jpd/documents/*.graphql.\n"
    "#include \"network/extensions/jpd/jpd_document_texts.h\"\n\n"
    "namespace jpd_document_texts {\n\n${jpd_document_functions}} // namespace jpd_document_texts\n")
file(COPY_FILE "${jpd_documents_source}.in" "${jpd_documents_source}" ONLY_IF_DIFFERENT)
target_sources(network PRIVATE "${jpd_documents_source}")
