# tolvamo_add_test(name SOURCES files... LIBS libs... [RUN_WITH command...])
# One Qt Test executable per test class, run on the offscreen platform;
# RUN_WITH names a command that runs it (one that starts a server for it).
function(tolvamo_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;RUN_WITH" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        TOLVAMO_PROGRAM_DIR="${TOLVAMO_PROGRAM_DIR}"
        TOLVAMO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    set(environment "QT_QPA_PLATFORM=offscreen;QT_ASSUME_STDERR_HAS_CONSOLE=1")
    if(TOLVAMO_SANITIZE)
        # The sanitizer runtime of GCC 12 can misread the thread-local block of
        # a library loaded at run time, and its leak check then crashes at exit
        # although no test failed; it is told to leave __tls_get_addr alone.
        list(APPEND environment "ASAN_OPTIONS=intercept_tls_get_addr=0")
    endif()
    add_test(NAME ${name} COMMAND ${T_RUN_WITH} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 120)
endfunction()
