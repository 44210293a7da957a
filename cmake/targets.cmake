# The programs and their message files, under the names that a working directory links to.
set(ZQR_BIN_DIR ${PROJECT_BINARY_DIR}/bin)

# Everything that a working directory needs.
add_custom_target(suite)

# Makes a folder the library zqr_<folder>: all its sources but the programs' <name>_main.cpp.
function(zqr_add_library folder)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    list(TRANSFORM ARG_USES PREPEND zqr_)
    add_library(zqr_${folder} STATIC ${sources})
    target_include_directories(zqr_${folder} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(zqr_${folder} PUBLIC ${ARG_USES})
endfunction()

# Makes each <name>_main.cpp of a folder the program bin/<NAME>.
function(zqr_add_programs folder)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    list(TRANSFORM ARG_USES PREPEND zqr_)
    file(GLOB mains CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*_main.cpp)
    foreach(main IN LISTS mains)
        string(REGEX REPLACE ".*/(.*)_main\\.cpp$" "\\1" name ${main})
        string(TOUPPER ${name} program)
        add_executable(${program} ${main})
        target_link_libraries(${program} PRIVATE ${ARG_USES})
        set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZQR_BIN_DIR})
        add_dependencies(suite ${program})
    endforeach()
endfunction()
