# tolvamo_add_window_library(<folder> [LIBS libs...])
# The library tolvamo_<folder> of a window folder: every source and header of
# the folder, and every *.json there as a window description under
# :/<folder>/. It links the core libraries, the picture buttons and Qt Widgets.
function(tolvamo_add_window_library folder)
    cmake_parse_arguments(W "" "" "LIBS" ${ARGN})
    set(here ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB sources CONFIGURE_DEPENDS ${here}/*.cpp ${here}/*.h)
    file(GLOB descriptions CONFIGURE_DEPENDS RELATIVE ${here} ${here}/*.json)
    set(target tolvamo_${folder})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${W_LIBS} tolvamo_ui tolvamo_sound tolvamo_character tolvamo_core kontura Qt6::Widgets)
    if(descriptions)
        qt_add_resources(${target} ${target}_descriptions PREFIX /${folder} FILES ${descriptions})
    endif()
endfunction()
