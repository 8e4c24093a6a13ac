# Drawings and other files made by other programs, kept beside the repository and never copied
# into it; the tests that read them skip when the folder is absent.
set(BRIXONDEL_SAMPLES_DIR "${CMAKE_SOURCE_DIR}/../shared/samples" CACHE PATH
    "Folder of sample files made by other programs (tests that need them skip without it)")

# One executable per test source, registered with CTest. Every test runs offscreen, in the C.UTF-8
# locale that the build machines have, with its settings store redirected into the build tree so
# that no test can touch the user's real settings.
function(brixondel_add_tests)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    foreach(src IN LISTS ARG_SOURCES)
        get_filename_component(name ${src} NAME_WE)
        get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR} NAME)
        set(target ${dir}_${name})
        add_executable(${target} ${src})
        if(ARG_GUI)
            target_link_libraries(${target} PRIVATE brixondel_app brixondel_testsupport Qt6::Test ${ARG_LIBS})
        else()
            target_link_libraries(${target} PRIVATE brixondel_core brixondel_testsupport Qt6::Test ${ARG_LIBS})
        endif()
        add_test(NAME ${dir}/${name} COMMAND ${target})
        set_tests_properties(${dir}/${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;BRIXONDEL_SETTINGS=${CMAKE_BINARY_DIR}/tests/${target}.ini;BRIXONDEL_SAMPLES=${BRIXONDEL_SAMPLES_DIR}"
            TIMEOUT 300)
    endforeach()
endfunction()
