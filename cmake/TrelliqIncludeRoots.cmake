# Include roots: each library of src/ compiles against a tree of links of its
# own (build/include_roots/<folder, slashes as "__">) that holds only its own folder, the
# folders of the layers below it and, for a screen feature, the other features.
# An include across the layer order then does not compile. src/layers.txt is the order; src/CMakeLists.txt reads it
# into the global properties below before it adds the libraries:
#   TRELLIQ_LAYER_FOLDERS   every folder layers.txt names, and every feature
#   TRELLIQ_LAYER_<folder>  the line of the folder (slashes as "__")
#   TRELLIQ_FEATURES        the features, screens/<name>
# Users outside src/ (tests, tools, the benchmarks) see all of src/.

set(TRELLIQ_SRC_DIR ${PROJECT_SOURCE_DIR}/src)

function(_trelliq_layer_key out folder)
    string(REPLACE "/" "__" key "${folder}")
    set(${out} TRELLIQ_LAYER_${key} PARENT_SCOPE)
endfunction()

# The folders that hold a library folder deeper down (for a/b/c: a and a/b),
# worked out once from the layer folders.
function(_trelliq_library_holders out)
    get_property(known GLOBAL PROPERTY TRELLIQ_LIBRARY_HOLDERS SET)
    if(NOT known)
        get_property(folders GLOBAL PROPERTY TRELLIQ_LAYER_FOLDERS)
        set(holders "")
        foreach(folder IN LISTS folders)
            string(REPLACE "/" ";" parts "${folder}")
            list(POP_BACK parts)
            set(prefix "")
            foreach(part IN LISTS parts)
                if(prefix STREQUAL "")
                    set(prefix ${part})
                else()
                    set(prefix ${prefix}/${part})
                endif()
                list(APPEND holders ${prefix})
            endforeach()
        endforeach()
        list(REMOVE_DUPLICATES holders)
        set_property(GLOBAL PROPERTY TRELLIQ_LIBRARY_HOLDERS "${holders}")
    endif()
    get_property(holders GLOBAL PROPERTY TRELLIQ_LIBRARY_HOLDERS)
    set(${out} "${holders}" PARENT_SCOPE)
endfunction()

# Links the entries of src/<rel> into root/<rel>, except the folders of other
# libraries (they are linked on their own when the root may see them); a
# folder that holds such a library folder is made and filled the same way.
# What a folder holds is read once and kept for every root that links it.
function(_trelliq_link_folder root rel)
    string(MAKE_C_IDENTIFIER "${rel}" key)
    get_property(read GLOBAL PROPERTY TRELLIQ_LINKS_READ_${key} SET)
    if(NOT read)
        get_property(folders GLOBAL PROPERTY TRELLIQ_LAYER_FOLDERS)
        _trelliq_library_holders(holders)
        file(GLOB entries LIST_DIRECTORIES true RELATIVE ${TRELLIQ_SRC_DIR}/${rel} CONFIGURE_DEPENDS
            ${TRELLIQ_SRC_DIR}/${rel}/*)
        set(links "")
        set(inner "")
        foreach(entry IN LISTS entries)
            set(child ${rel}/${entry})
            if(child IN_LIST folders)
                continue()
            elseif(child IN_LIST holders)
                list(APPEND inner ${child})
            else()
                list(APPEND links ${child})
            endif()
        endforeach()
        set_property(GLOBAL PROPERTY TRELLIQ_LINKS_READ_${key} TRUE)
        set_property(GLOBAL PROPERTY TRELLIQ_LINKS_${key} "${links}")
        set_property(GLOBAL PROPERTY TRELLIQ_INNER_${key} "${inner}")
    endif()
    get_property(links GLOBAL PROPERTY TRELLIQ_LINKS_${key})
    get_property(inner GLOBAL PROPERTY TRELLIQ_INNER_${key})
    file(MAKE_DIRECTORY ${root}/${rel})
    foreach(child IN LISTS links)
        file(CREATE_LINK ${TRELLIQ_SRC_DIR}/${child} ${root}/${child} SYMBOLIC)
    endforeach()
    foreach(child IN LISTS inner)
        _trelliq_link_folder(${root} ${child})
    endforeach()
endfunction()

# The root of the library in src/<folder>, made anew at each configure.
function(trelliq_include_root out folder)
    # One level, so that no root lies inside another's.
    string(REPLACE "/" "__" flat "${folder}")
    set(root ${PROJECT_BINARY_DIR}/include_roots/${flat})
    file(REMOVE_RECURSE ${root})
    get_property(folders GLOBAL PROPERTY TRELLIQ_LAYER_FOLDERS)
    get_property(features GLOBAL PROPERTY TRELLIQ_FEATURES)
    _trelliq_layer_key(key ${folder})
    get_property(line GLOBAL PROPERTY ${key})
    if(line STREQUAL "")
        message(FATAL_ERROR "src/${folder} is a library that src/layers.txt does not place")
    endif()
    set(seen ${folder})
    foreach(other IN LISTS folders)
        _trelliq_layer_key(other_key ${other})
        get_property(other_line GLOBAL PROPERTY ${other_key})
        if(other_line LESS line)
            list(APPEND seen ${other})
        endif()
    endforeach()
    # Features see one another: a feature's headers at the top of its folder
    # include its own sub-folders, so the compiler cannot hold a feature to
    # those headers of another; tools/layer_check does.
    if(folder IN_LIST features)
        list(APPEND seen ${features})
        list(REMOVE_DUPLICATES seen)
    endif()
    foreach(visible IN LISTS seen)
        _trelliq_link_folder(${root} ${visible})
    endforeach()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# The include path of a library made in the current source folder: its own
# root when the folder is a library of src/ and the layers are read, else all
# of src/ (the fuzz build adds the model alone). Libraries that link it keep
# their own roots; every other user gets all of src/.
function(trelliq_library_includes target)
    get_property(layers_read GLOBAL PROPERTY TRELLIQ_LAYER_FOLDERS SET)
    file(RELATIVE_PATH folder ${TRELLIQ_SRC_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT layers_read OR folder MATCHES "^\\.\\.")
        target_include_directories(${target} PUBLIC ${TRELLIQ_SRC_DIR})
        return()
    endif()
    trelliq_include_root(root ${folder})
    set_target_properties(${target} PROPERTIES TRELLIQ_INCLUDE_ROOT ${root})
    target_include_directories(${target} PRIVATE ${root}
        INTERFACE $<$<NOT:$<BOOL:$<TARGET_PROPERTY:TRELLIQ_INCLUDE_ROOT>>>:${TRELLIQ_SRC_DIR}>)
endfunction()
