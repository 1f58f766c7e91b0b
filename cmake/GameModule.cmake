# A game module runs on the platform of the program that loads it, and must not bring a copy of its own.

# Lets a program load game modules: it takes in the whole platform, and offers it to them.
function(host_game_modules program)
    set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON LINK_LIBRARY_OVERRIDE_platform WHOLE_ARCHIVE)
endfunction()

# CMake cannot drop one library from a chain of dependencies, but it can be told how to pass it. As the
# argument of this option, the archive is named to the linker without being linked.
set(CMAKE_LINK_LIBRARY_USING_LEFT_TO_HOST "LINKER:--exclude-libs=<LIBRARY>")
set(CMAKE_LINK_LIBRARY_USING_LEFT_TO_HOST_SUPPORTED TRUE)

# add_game_module(<target> <file name> <source> [<library>...])
#
# Puts a module beside the programs. The source defines `makeModuleRoot` of "platform/GameModule.h".
function(add_game_module target file source)
    add_library(${target} MODULE ${source})
    target_link_libraries(${target} PRIVATE platform ${ARGN})
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME ${file} SUFFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        LINK_LIBRARY_OVERRIDE_platform LEFT_TO_HOST)
endfunction()
