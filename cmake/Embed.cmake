# embed_resources(<target> <function> BASE <folder> GLOB <pattern>...)
#
# Compiles the files under BASE that match a pattern into the target, and defines
#     platform::Resources <function>();
# in the global namespace. Each file is named by its path from BASE.
function(embed_resources target function)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "BASE" "GLOB")
    list(TRANSFORM arg_GLOB PREPEND "${arg_BASE}/")
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE "${arg_BASE}" ${arg_GLOB})

    set(blobs "")
    set(entries "")
    set(paths "")
    foreach(name IN LISTS names)
        string(MAKE_C_IDENTIFIER "${function}_${name}" symbol)
        string(APPEND blobs "EMBED(${symbol}, \"${arg_BASE}/${name}\");\n")
        string(APPEND entries "        {\"${name}\", {${symbol}_begin, ${symbol}_end}},\n")
        list(APPEND paths "${arg_BASE}/${name}")
    endforeach()

    set(source "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Embed.cpp.in" "${source}" @ONLY)
    set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${paths}")
    target_sources(${target} PRIVATE "${source}")
endfunction()
