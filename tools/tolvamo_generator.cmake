# tolvamo_generate_folder(<generator> <folder> <comment>)
# Runs the generator at build time to fill <folder> of the program folder; a
# stamp file stands for the whole folder, and tolvamo_assets waits for it.
function(tolvamo_generate_folder generator folder comment)
    set(stamp ${CMAKE_BINARY_DIR}/generators/${folder}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${generator} ${TOLVAMO_PROGRAM_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${generator}
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(tolvamo_${folder} DEPENDS ${stamp})
    add_dependencies(tolvamo_assets tolvamo_${folder})
endfunction()
