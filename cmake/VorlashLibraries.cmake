# vorlash_library(NAME FOLDERS folder... USES target...)
# A static library of every .cpp under the given folders, seeing the repository root as its
# include root and linking the given targets publicly. While its folders hold no source yet
# it is an interface library carrying the same links, so its users build unchanged.
function(vorlash_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    set(globs)
    foreach(folder IN LISTS arg_FOLDERS)
        list(APPEND globs ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
        target_link_libraries(${name} PRIVATE vorlash_project_warnings)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} ${scope} ${arg_USES})
endfunction()

# The warning level of the project's own code, above JUCE's recommended one; JUCE's headers
# are system headers, so what is reported is the project's. CI turns the warnings into errors.
option(VORLASH_WERROR "Treat a warning in the project's own code as an error" OFF)
add_library(vorlash_project_warnings INTERFACE)
target_link_libraries(vorlash_project_warnings INTERFACE juce::juce_recommended_warning_flags)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(vorlash_project_warnings INTERFACE
        -Wnon-virtual-dtor -Wcast-qual -Wformat=2 -Wduplicated-cond -Wlogical-op -Wimplicit-fallthrough
        -Wmissing-declarations $<$<NOT:$<BOOL:$<TARGET_PROPERTY:VORLASH_COMPILES_JUCE_SOURCES>>>:-Wundef>)
endif()
if(VORLASH_WERROR)
    target_compile_options(vorlash_project_warnings INTERFACE -Werror)
endif()
